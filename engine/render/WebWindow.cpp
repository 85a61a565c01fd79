#include "engine/render/WebWindow.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Window.h"

namespace engine {

namespace {

// What the turns share; it lives on the heap, since the browser calls each turn long after Run
// has unwound.
struct Page {
    std::unique_ptr<Window> window;
    // When the game's step of the current turn began, or a negative number outside it.
    double stepStart = -1;
    double stepMs = 0;
    // Milliseconds of the frames' turns summed (step and drawing), the steps alone, and the
    // number of frames summed (reset by the page).
    double frameMs = 0;
    double stepSum = 0;
    int measured = 0;
};

Page* page = nullptr;

void Turn() {
    Page& p = *page;
    int before = p.window->frames();
    double t0 = emscripten_get_now();
    p.stepMs = 0;
    bool running = p.window->Iterate();
    if (p.window->frames() > before) {
        p.frameMs += emscripten_get_now() - t0;
        p.stepSum += p.stepMs;
        ++p.measured;
        // The page learns when the first scene is on screen (start-up time).
        if (before == 0) EM_ASM({ Module["appFirstFrame"] = performance.now(); });
    }
    if (!running) {
        emscripten_cancel_main_loop();
        p.window.reset();
        EM_ASM({
            if (Module["appEnded"]) Module["appEnded"]();
        });
    }
}

// A hidden page gets no turns and may be closed without another: pause (and so save) now,
// not when SDL's queued event is read.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    bool hidden = e->hidden != 0;
    Engine::SetApplicationPaused(hidden);
    Audio::Backend().PauseAll(hidden);
    return EM_FALSE;
}

}  // namespace

int WebWindow::Run(const WindowOptions& options) {
    std::unique_ptr<Window> window = Window::Open(options);
    if (!window) return 1;
    page = new Page;
    page->window = std::move(window);
    // The game's step is timed between the engine's first and last hooks of a frame.
    Engine::AddHook(Engine::Hook::BeforeUpdate, [] {
        if (page->stepStart < 0) page->stepStart = emscripten_get_now();
    });
    Engine::AddHook(Engine::Hook::EndOfFrame, [] {
        if (page->stepStart >= 0) page->stepMs += emscripten_get_now() - page->stepStart;
        page->stepStart = -1;
    });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    // The page learns which scene is on screen (it offers a new version only where nothing is
    // interrupted).
    auto tellScene = [](const std::string& name) {
        EM_ASM({ Module["appScene"] = UTF8ToString($0); }, name.c_str());
    };
    tellScene(Engine::ActiveSceneName());
    Engine::SceneLoaded().Add(tellScene);
    // One turn per display refresh. This unwinds to the browser without returning, so the
    // caller's clean-up waits for the end of the game (the window's onQuit).
    emscripten_set_main_loop(Turn, 0, 1);
    return 0;
}

}  // namespace engine

// The page reads the frame costs: 0 = frames measured, 1 = mean step ms, 2 = mean ms of the rest
// of a frame's turn (events, drawing, presenting), 3 = frames run; 4 resets the sums.
extern "C" EMSCRIPTEN_KEEPALIVE double app_frame_stats(int which) {
    using engine::page;
    if (!page || !page->window) return 0;
    int n = std::max(1, page->measured);
    switch (which) {
        case 0:
            return page->measured;
        case 1:
            return page->stepSum / n;
        case 2:
            return (page->frameMs - page->stepSum) / n;
        case 3:
            return page->window->frames();
        default:
            page->frameMs = page->stepSum = 0;
            page->measured = 0;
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
