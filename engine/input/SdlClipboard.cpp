/*
 * Passes text to and from SDL's clipboard, turning its zero for success into true.
 */
#include "engine/input/SdlClipboard.h"

#include <SDL.h>

namespace engine {

bool SdlClipboard::SetText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL gives the caller ownership of this buffer, so it is freed once copied.
    SDL_free(text);
    return out;
}

}  // namespace engine
