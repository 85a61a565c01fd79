#include "engine/render/WebWindow.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {

namespace {

// Everything the frames share. It lives on the heap: the browser calls each frame long after
// Run has returned.
struct Loop {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    Renderer* renderer = nullptr;
    WindowOptions options;
    Uint64 last = 0;
    int frames = 0;
    bool ended = false;
    // Milliseconds spent in the engine's step and in drawing and presenting, summed, and the
    // number of frames summed (reset by the page).
    double stepMs = 0;
    double drawMs = 0;
    int measured = 0;
};

Loop* loop = nullptr;

void SetPaused(bool paused) {
    Engine::SetApplicationPaused(paused);
    Audio::Backend().PauseAll(paused);
}

void End() {
    if (!loop || loop->ended) return;
    loop->ended = true;
    emscripten_cancel_main_loop();
    if (loop->options.onQuit) loop->options.onQuit();
    delete loop->renderer;
    loop->renderer = nullptr;
    SDL_DestroyRenderer(loop->sdl);
    SDL_DestroyWindow(loop->window);
}

void Frame() {
    Loop& l = *loop;
    if (l.ended) return;
    SDL_Event e;
    bool quit = false;
    while (!quit && SDL_PollEvent(&e)) quit = Window::HandleEvent(e, l.window);
    if (quit) {
        End();
        return;
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(l.window, &ww, &wh);
    Camera::SetScreenSize(static_cast<float>(ww), static_cast<float>(wh));

    double t0 = emscripten_get_now();
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - l.last) /
                                  static_cast<double>(SDL_GetPerformanceFrequency()));
    l.last = now;
    Engine::Step(std::clamp(dt, 0.0f, 0.1f));
    if (Engine::QuitRequested()) {
        End();
        return;
    }
    double t1 = emscripten_get_now();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(l.sdl, &ow, &oh);
    l.renderer->SetOutputSize(ow, oh);
    l.renderer->DrawFrame();
    SDL_RenderPresent(l.sdl);
    double t2 = emscripten_get_now();
    l.stepMs += t1 - t0;
    l.drawMs += t2 - t1;
    ++l.measured;
    ++l.frames;
    // The page learns when the first scene is on screen (start-up time).
    if (l.frames == 1) EM_ASM({ Module["velmoraFirstFrame"] = performance.now(); });
    if (l.options.afterFrame) l.options.afterFrame(l.frames);
    if (l.options.maxFrames >= 0 && l.frames >= l.options.maxFrames) End();
}

// A hidden page gets no frames and may be closed without another: pause (and so save) now,
// not when SDL's queued event would be read.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    SetPaused(e->hidden != 0);
    return EM_FALSE;
}

}  // namespace

int WebWindow::Run(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Keys reach the page's own shortcuts (reload, zoom) too; the canvas still gets them.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("window: SDL could not start video: ") + SDL_GetError());
        return 1;
    }
    // The page's style sheet sizes the canvas; SDL then follows it and the pixel ratio.
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         std::max(1, options.width), std::max(1, options.height),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("window: cannot open a window: ") + SDL_GetError());
        return 1;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        Log::Error(std::string("window: cannot make a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    Log::Info("window: renderer " + std::string(info.name ? info.name : "?") +
              ", paced by the browser");
    if (options.audio) Audio::OpenDevice();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl, &ow, &oh);
    loop = new Loop;
    loop->window = window;
    loop->sdl = sdl;
    loop->renderer = new Renderer(sdl, ow, oh);
    loop->options = options;
    loop->last = SDL_GetPerformanceCounter();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    // One frame per display refresh. This unwinds to the browser without returning, so the
    // caller's clean-up stays for the end of the game (End).
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}

}  // namespace engine

// The page reads the frame costs: 0 = frames measured, 1 = mean step ms, 2 = mean draw ms,
// 3 = frames presented; 4 resets the sums.
extern "C" EMSCRIPTEN_KEEPALIVE double velmora_frame_stats(int which) {
    using engine::loop;
    if (!loop) return 0;
    int n = std::max(1, loop->measured);
    switch (which) {
        case 0:
            return loop->measured;
        case 1:
            return loop->stepMs / n;
        case 2:
            return loop->drawMs / n;
        case 3:
            return loop->frames;
        default:
            loop->stepMs = loop->drawMs = 0;
            loop->measured = 0;
            return 0;
    }
}

#else

namespace engine {

int WebWindow::Run(const WindowOptions&) {
    return 1;
}

}  // namespace engine

#endif
