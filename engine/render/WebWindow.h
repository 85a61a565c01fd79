#pragma once

#include "engine/render/WindowOptions.h"

namespace engine {

// The game's window in a browser page: the page's canvas, sized by the page's style sheet to
// the browser window and kept at the device's pixel ratio by SDL, so text stays sharp. The
// browser calls one frame per display refresh (a page must never block in a loop of its own):
// events become engine input as on the desktop, the engine steps on real time, and the frame is
// drawn and presented. Hiding the page pauses the application at once (which saves), since a
// hidden page gets no more frames and may be closed without one. It also keeps how long the
// frames took, game work and drawing apart, for the page to read (FrameStats).
class WebWindow {
  public:
    // Starts the game on the page's canvas and hands its frames to the browser: the call
    // unwinds straight to the browser and never returns, except with 1 when no window or
    // renderer could be made (with a log line).
    static int Run(const WindowOptions& options);
};

}  // namespace engine
