#include "engine/render/MessageBox.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

bool MessageBox::ShowError(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    // With video started, SDL shows the dialog through the display's own driver.
    bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    bool shown =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (shown) return true;
    std::fprintf(stderr, "%s: no dialog could be shown: %s\n", title.c_str(), SDL_GetError());
    return false;
}

}  // namespace engine
