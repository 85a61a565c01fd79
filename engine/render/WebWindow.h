#pragma once

#include "engine/render/WindowOptions.h"

namespace engine {

// The game's window in a browser page: the page's canvas, sized by the page's style sheet to the
// browser window and kept at the device's pixel ratio by SDL, so text stays sharp. A page must
// never block in a loop of its own, so the browser calls one turn of the window's loop
// (Window::Iterate) per display refresh. Hiding the page pauses the application at once (which
// saves), since a hidden page gets no more turns and may be closed without one. It also keeps
// how long the frames took, the game's step and the rest (events and drawing) apart, for the page
// to read (app_frame_stats).
class WebWindow {
  public:
    // Starts the game on the page's canvas and hands its turns to the browser: the call unwinds
    // straight to the browser and never returns, except with 1 when no window or renderer could
    // be made (with a log line).
    static int Run(const WindowOptions& options);
};

}  // namespace engine
