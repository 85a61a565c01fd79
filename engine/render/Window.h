#pragma once

#include <SDL.h>

#include <string>

#include "engine/render/WindowOptions.h"

namespace engine {

// The game's desktop window: a resizable window showing the letterboxed canvas at the window's
// real pixel size. Each turn of its loop reads SDL's events into the engine's input (mouse and
// first finger as the pointer, Escape or the back key, Backspace, Enter, Space, typed letters),
// runs one frame on real time, draws and presents it, then waits for the display's refresh (or
// sleeps to 60 frames a second when that wait is not available). Closing the window or the
// game's quit ends the loop; losing focus or minimising pauses the application, and a minimised
// window sleeps in the event queue instead of drawing.
class Window {
  public:
    // Opens the window and runs the game in it until it ends; 0 when it ran, 1 when no window
    // could be opened (with a log line).
    static int Run(const WindowOptions& options);

    // Turns one SDL event into engine input or application state; true when it asks to quit.
    static bool HandleEvent(const SDL_Event& e, SDL_Window* window);
    // Shows a PNG as the window's icon; a missing or unreadable file is a warning.
    static void SetIcon(SDL_Window* window, const std::string& iconFile);
};

}  // namespace engine
