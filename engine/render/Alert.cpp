#include "engine/render/Alert.h"

#include <SDL.h>

namespace engine {

bool Alert::Show(const std::string& title, const std::string& message) {
    // SDL allows this before SDL_Init; it opens and closes its own window.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                    nullptr) == 0;
}

}  // namespace engine
