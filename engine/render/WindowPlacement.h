#pragma once

namespace engine {

// Where a window is: the position and size of its windowed state in screen points, and whether
// it is fullscreen. A placement without a position leaves the window centred.
struct WindowPlacement {
    // The windowed state's top-left corner (meaningful when positioned).
    int x = 0;
    int y = 0;
    bool positioned = false;
    // The windowed state's size.
    int width = 450;
    int height = 800;
    // Fullscreen on the desktop's resolution.
    bool fullscreen = false;
};

}  // namespace engine
