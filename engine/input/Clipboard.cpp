/*
 * Forwards copies and reads to a backend looked up on each call, so the default changes over once
 * SDL's video starts.
 */
#include "engine/input/Clipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/RecordingClipboard.h"
#include "engine/input/SdlClipboard.h"

namespace engine {

namespace {

Clipboard::Backend* chosen = nullptr;

Clipboard::Backend& Current() {
    if (chosen) return *chosen;
    // Both defaults are static, so the returned reference stays valid and the headless one keeps
    // its copies between calls.
    static SdlClipboard sdl;
    static RecordingClipboard headless;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return sdl;
    return headless;
}

}  // namespace

bool Clipboard::SetText(std::string_view text) {
    if (Current().SetText(std::string(text))) return true;
    Log::Warning(std::string("Clipboard: the text was not copied: ") + SDL_GetError());
    return false;
}

std::string Clipboard::GetText() {
    return Current().GetText();
}

void Clipboard::SetBackend(Backend* backend) {
    chosen = backend;
}

}  // namespace engine
