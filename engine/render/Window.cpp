#include "engine/render/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/WebWindow.h"

namespace engine {

namespace {
// The finger that acts as the pointer, or -1.
SDL_FingerID activeFinger = -1;
bool haveFinger = false;

// The application's pause also pauses its sound.
void SetPaused(bool paused) {
    Engine::SetApplicationPaused(paused);
    Audio::Backend().PauseAll(paused);
}

Vec2 FingerPoint(const SDL_TouchFingerEvent& f, SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {f.x * static_cast<float>(w), f.y * static_cast<float>(h)};
}
}  // namespace

bool Window::HandleEvent(const SDL_Event& e, SDL_Window* window) {
    switch (e.type) {
        case SDL_QUIT:
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                Input::PressPointer(
                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                Input::ReleasePointer(
                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                Input::MovePointer(
                    {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            }
            break;
        case SDL_FINGERDOWN:
            if (!haveFinger) {
                haveFinger = true;
                activeFinger = e.tfinger.fingerId;
                Input::PressPointer(FingerPoint(e.tfinger, window));
            }
            break;
        case SDL_FINGERMOTION:
            if (haveFinger && e.tfinger.fingerId == activeFinger) {
                Input::MovePointer(FingerPoint(e.tfinger, window));
            }
            break;
        case SDL_FINGERUP:
            if (haveFinger && e.tfinger.fingerId == activeFinger) {
                haveFinger = false;
                Input::ReleasePointer(FingerPoint(e.tfinger, window));
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    Input::PressKey(Input::Key::Back);
                    break;
                case SDLK_BACKSPACE:
                    Input::PressKey(Input::Key::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    Input::PressKey(Input::Key::Enter);
                    break;
                case SDLK_SPACE:
                    Input::PressKey(Input::Key::Space);
                    break;
                default:
                    break;
            }
            break;
        case SDL_TEXTINPUT:
            // Letters come as typed text, so keyboard layouts are respected.
            for (const char* c = e.text.text; *c; ++c) {
                if (std::isalpha(static_cast<unsigned char>(*c))) Input::TypeLetter(*c);
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    return true;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_APP_TERMINATING:
            return true;
        default:
            break;
    }
    return false;
}

void Window::SetIcon(SDL_Window* window, const std::string& iconFile) {
    if (iconFile.empty()) return;
    SDL_Surface* icon = IMG_Load(iconFile.c_str());
    if (!icon) {
        Log::Warning("window: cannot read the icon " + iconFile + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

int Window::Run(const WindowOptions& options) {
#ifdef __EMSCRIPTEN__
    // A page runs its frames from the browser, never in a loop of its own.
    return WebWindow::Run(options);
#endif
    // Phones deliver their back key; Windows reports real pixels; scaled text is filtered.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("window: SDL could not start video: ") + SDL_GetError());
        return 1;
    }
    // With no display SDL falls back to a driver that shows nothing, and the game would run
    // unseen until killed: a window run never takes one.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        Log::Error(
            "window: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set); --headless and --screenshot run without one");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("window: cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SetIcon(window, options.iconFile);
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, flags);
    if (!sdl) {
        Log::Warning(std::string("window: no accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl) {
        Log::Error(std::string("window: cannot make a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    bool vsyncOn = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    int refresh = 60;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
        mode.refresh_rate > 0) {
        refresh = mode.refresh_rate;
    }
    if (!vsyncOn) refresh = 60;
    Log::Info("window: renderer " + std::string(info.name ? info.name : "?") +
              (vsyncOn ? ", vsync" : ", paced by sleeping") + " at " + std::to_string(refresh) +
              " Hz");
    if (options.audio) Audio::OpenDevice();

    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl, &ow, &oh);
    {
        Renderer renderer(sdl, ow, oh);
        renderer.barColor = options.barColor;
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        const double interval = 1.0 / refresh;
        Uint64 last = SDL_GetPerformanceCounter();
        bool minimised = false;
        int frames = 0;
        bool quit = false;
        haveFinger = false;
        while (!quit) {
            Uint64 frameStart = SDL_GetPerformanceCounter();
            SDL_Event e;
            if (minimised) {
                // Nothing to show: sleep in the event queue until something happens.
                if (SDL_WaitEventTimeout(&e, 250)) {
                    quit = HandleEvent(e, window);
                    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED) {
                        minimised = false;
                    }
                }
                last = SDL_GetPerformanceCounter();
                continue;
            }
            while (!quit && SDL_PollEvent(&e)) {
                quit = HandleEvent(e, window);
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    minimised = true;
                }
            }
            if (quit || minimised) continue;
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            Camera::SetScreenSize(static_cast<float>(ww), static_cast<float>(wh));

            Uint64 now = SDL_GetPerformanceCounter();
            float dt = static_cast<float>((now - last) / freq);
            last = now;
            Engine::Step(std::clamp(dt, 0.0f, 0.1f));
            if (Engine::QuitRequested()) break;

            SDL_GetRendererOutputSize(sdl, &ow, &oh);
            renderer.SetOutputSize(ow, oh);
            renderer.DrawFrame();
            SDL_RenderPresent(sdl);
            ++frames;
            if (options.afterFrame) options.afterFrame(frames);
            if (options.maxFrames >= 0 && frames >= options.maxFrames) break;

            // Without a working refresh wait, sleep away the rest of the frame.
            double spent = (SDL_GetPerformanceCounter() - frameStart) / freq;
            if (!vsyncOn || spent < interval * 0.5) {
                double rest = interval - spent;
                if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
            }
        }
        if (options.onQuit) options.onQuit();
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With nothing else of SDL in use, let it release the rest (its desktop-bus connection).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return 0;
}

}  // namespace engine
