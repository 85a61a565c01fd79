#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/WindowOptions.h"

namespace engine {

class Renderer;

// The game's desktop window: a resizable window showing the letterboxed canvas at the window's
// real pixel size. Each turn of its loop (Iterate) reads SDL's events into the engine's input
// (mouse and first finger as the pointer, Escape or the back key, Backspace, Enter, Space, typed
// letters) and, when a frame is due, runs it on real time and presents it if its picture changed.
// A frame is due when input or a window event came, or when the engine has work
// (Engine::NextWake): while nothing changes the loop sleeps in the event queue until the next
// due timer instead of drawing the same picture again. Busy frames are paced to the display's
// refresh (vsync, or sleeping to 60 frames a second). Closing the window or the game's quit ends
// the loop; losing focus or minimising pauses the application, and a minimised window runs no
// frames. The sound device opens on a helper thread once the first frame is shown.
//
// Run drives the loop on the desktop; a browser build calls Iterate once per animation frame.
class Window {
  public:
    // Opens the window and runs the game in it until it ends; 0 when it ran, 1 when no window
    // could be opened (with a log line).
    static int Run(const WindowOptions& options);

    // Opens a window as the options say; null (with a log line) when none can be opened.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // One turn of the loop that never blocks: reads the pending events and, when a frame is due,
    // runs it and presents it if its picture changed. False once the loop has ended (closed,
    // quit or its frame limit); onQuit has then run.
    bool Iterate();
    // Real seconds the loop can sleep before the next turn has anything to do (input ends the
    // sleep earlier): the rest of the frame interval while busy, the time to the next due timer
    // when idle (at most a second), 0 when a frame is due now.
    double IdleSeconds() const;
    // Sleeps in the event queue for at most the given seconds, or until an event comes.
    static void Sleep(double seconds);

    // Frames run and frames presented so far.
    int frames() const { return frames_; }
    int presented() const { return presented_; }

    // Turns one SDL event into engine input or application state; true when it asks to quit.
    static bool HandleEvent(const SDL_Event& e, SDL_Window* window);
    // Shows a PNG as the window's icon; a missing or unreadable file is a warning.
    static void SetIcon(SDL_Window* window, const std::string& iconFile);

    // Longest idle sleep: components that poll outside state still get a frame this often.
    static constexpr double HEARTBEAT = 1.0;

  private:
    // SDL's video and event subsystems, held for the window's life.
    struct VideoSystem {
        bool ok = false;
        VideoSystem();
        ~VideoSystem();
    };
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    Window(const WindowOptions& options, double opened);
    bool Create();
    void ReadEvents();
    bool FrameDue(double now) const;
    void RunFrame(double now);
    void End();
    double Now() const;
    static double Clock();

    WindowOptions options_;
    // When the window was asked for (Open), for the first frame's log line.
    double opened_ = 0;
    VideoSystem video_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdl_;
    std::unique_ptr<Renderer> renderer_;
    bool vsync_ = false;
    double interval_ = 1.0 / 60;
    // Time of the last frame, and the engine's wake time after it (seconds from that frame).
    double lastFrame_ = 0;
    double wake_ = 0;
    bool input_ = true;
    bool minimised_ = false;
    bool ended_ = false;
    bool audioAsked_ = false;
    int frames_ = 0;
    int presented_ = 0;
};

}  // namespace engine
