#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/WindowPlacement.h"

namespace engine {

// How the game window is opened and run (Window::Run).
struct WindowOptions {
    // Initial size of the window in screen points (a 16:9 landscape window by default, as most
    // desktop players play; it fits a 1366 x 768 screen).
    int width = 1152;
    int height = 648;
    // The smallest size the player can drag the window to, in screen points.
    int minWidth = 640;
    int minHeight = 640;
    // Initial position (centred unless set) and fullscreen state; F11 and Alt+Enter toggle
    // fullscreen while the window runs.
    int x = 0;
    int y = 0;
    bool positioned = false;
    bool fullscreen = false;
    // Title of the window (the application names itself).
    std::string title;
    // PNG shown as the window's icon ("" for none).
    std::string iconFile;
    // Wait for the display's refresh when presenting (otherwise sleep to 60 frames a second).
    bool vsync = true;
    // Stop after this many frames (negative: run until the window is closed or the game quits).
    int maxFrames = -1;
    // Sleep while nothing changes and present only changed pictures (off: every turn runs and
    // presents a frame at the display's pace, as a run of a fixed number of frames wants).
    bool idle = true;
    // Open an audio device for the game's sounds (otherwise sound stays silent).
    bool audio = true;
    // Colour behind the canvas (the canvas takes the window's shape, so it shows only for an
    // instant while the window changes).
    Color barColor = Color(0, 0, 0, 1);
    // Runs once when the loop ends, before onQuit, with where the window was (remember it).
    std::function<void(const WindowPlacement&)> onPlacement;
    // Runs once when the loop ends, before the window goes (save the player's data here).
    std::function<void()> onQuit;
    // Runs once, when the window is up and just before its first frame is made: the last word
    // on work that ran aside while the window opened (it may load another scene).
    std::function<void()> beforeFirstFrame;
    // Runs once, right after the first frame is presented: work that can wait until the player
    // sees something (reading ahead what the first screens will ask for).
    std::function<void()> afterFirstFrame;
    // Runs after each frame with its number, counted from 1, and whether it was presented (tests,
    // tools).
    std::function<void(int frame, bool presented)> afterFrame;
};

}  // namespace engine
