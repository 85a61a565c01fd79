/*
 * Say, Last and Reset share one static string, built on first use, which Say overwrites before
 * calling the page.
 */
#include "engine/ui/Announcer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {
std::string& LastText() {
    static std::string text;
    return text;
}
}  // namespace

void Announcer::Say(const std::string& text) {
    if (text.empty()) return;
    LastText() = text;
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module["appAnnounce"]) Module["appAnnounce"](UTF8ToString($0));
    }, text.c_str());
#endif
}

// A held reference shows later Say and Reset calls; copy the string to keep it.
const std::string& Announcer::Last() {
    return LastText();
}

void Announcer::Reset() {
    LastText().clear();
}

}  // namespace engine
