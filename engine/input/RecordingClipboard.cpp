/*
 * Appends each copied text to a list and reads back the newest, or an empty string.
 */
#include "engine/input/RecordingClipboard.h"

namespace engine {

bool RecordingClipboard::SetText(const std::string& text) {
    copies.push_back(text);
    return true;
}

std::string RecordingClipboard::GetText() const {
    return copies.empty() ? std::string() : copies.back();
}

}  // namespace engine
