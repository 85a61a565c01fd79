#include "engine/render/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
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

// The last windowed position and size: a fullscreen window reports the screen's instead.
struct Windowed {
    int x = 0, y = 0, w = 0, h = 0;
    bool known = false;
};
Windowed& LastWindowed() {
    static Windowed w;
    return w;
}

void RememberWindowed(SDL_Window* window) {
    if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) return;
    Windowed& w = LastWindowed();
    SDL_GetWindowPosition(window, &w.x, &w.y);
    SDL_GetWindowSize(window, &w.w, &w.h);
    w.known = true;
}

void ToggleFullscreen(SDL_Window* window) {
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full) RememberWindowed(window);
    const Windowed saved = LastWindowed();
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("window: cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    // Back from fullscreen, the window takes its windowed place again.
    if (full && saved.known && saved.w > 0 && saved.h > 0) {
        SDL_SetWindowSize(window, saved.w, saved.h);
        SDL_SetWindowPosition(window, saved.x, saved.y);
        LastWindowed() = saved;
    }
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
                    // Alt+Enter switches fullscreen, as F11 does; Enter alone is the game's.
                    if ((e.key.keysym.mod & KMOD_ALT) != 0) {
                        ToggleFullscreen(window);
                    } else {
                        Input::PressKey(Input::Key::Enter);
                    }
                    break;
                case SDLK_F11:
                    ToggleFullscreen(window);
                    break;
                case SDLK_SPACE:
                    Input::PressKey(Input::Key::Space);
                    break;
                case SDLK_TAB:
                    Input::PressKey((e.key.keysym.mod & KMOD_SHIFT) != 0 ? Input::Key::BackTab
                                                                         : Input::Key::Tab);
                    break;
                case SDLK_UP:
                    Input::PressKey(Input::Key::Up);
                    break;
                case SDLK_DOWN:
                    Input::PressKey(Input::Key::Down);
                    break;
                case SDLK_LEFT:
                    Input::PressKey(Input::Key::Left);
                    break;
                case SDLK_RIGHT:
                    Input::PressKey(Input::Key::Right);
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
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    RememberWindowed(window);
                    break;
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

namespace {
// The SDL event type that ends the loop's sleep when the engine is woken from another thread.
std::atomic<Uint32> wakeEvent{0};

void PushWake() {
    Uint32 type = wakeEvent.load();
    if (type == 0) return;
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

bool IsSet(const char* value) { return value && *value; }

// Why no window can open, naming the display the environment asks for.
std::string NoDisplayText() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string text;
    if (IsSet(wayland)) text = std::string("cannot connect to Wayland display ") + wayland;
    if (IsSet(x11)) {
        text += text.empty() ? "cannot connect to display " : " nor to display ";
        text += x11;
    }
    if (text.empty()) {
        text = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    return "window: " + text + "; --headless and --screenshot run without one";
}
}  // namespace

Window::VideoSystem::VideoSystem() {
    // Phones deliver their back key; Windows reports real pixels; scaled text is filtered.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // With no Wayland display named, SDL's Wayland probe only prints a stray line of its library
    // ("XDG_RUNTIME_DIR is invalid"), and its fallback to an unseen driver hides an unreachable
    // X display: try X11 (and the console) alone, unless the player chose a driver.
    if (!IsSet(std::getenv("SDL_VIDEODRIVER")) && !IsSet(std::getenv("WAYLAND_DISPLAY"))) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
#endif
    ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok) {
        Log::Info(std::string("window: SDL could not start video: ") + SDL_GetError());
        Log::Error(NoDisplayText());
    }
}

Window::VideoSystem::~VideoSystem() {
    if (!ok) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With nothing else of SDL in use, let it release the rest (its desktop-bus connection).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Window::Window(const WindowOptions& options, double opened) : options_(options), opened_(opened) {}

Window::~Window() {
    End();
    Engine::SetWakeHandler(nullptr);
    // Members go in reverse order: the renderer's textures, the SDL renderer, the window, then
    // the video system.
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    std::unique_ptr<Window> w(new Window(options, Clock()));
    if (!w->Create()) {
        w->ended_ = true;  // never ran: onQuit is not called
        return nullptr;
    }
    return w;
}

bool Window::Create() {
    if (!video_.ok) return false;
    // With no display SDL falls back to a driver that shows nothing, and the game would run
    // unseen until killed: a window run never takes one.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        Log::Error(NoDisplayText());
        return false;
    }
    const int x = options_.positioned ? options_.x : SDL_WINDOWPOS_CENTERED;
    const int y = options_.positioned ? options_.y : SDL_WINDOWPOS_CENTERED;
    window_.reset(SDL_CreateWindow(options_.title.c_str(), x, y, std::max(1, options_.width),
                                   std::max(1, options_.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        Log::Error(std::string("window: cannot open a window: ") + SDL_GetError());
        return false;
    }
    SetIcon(window_.get(), options_.iconFile);
    // The layouts need some room: below this the buttons would get too small to press.
    SDL_SetWindowMinimumSize(window_.get(), std::max(1, options_.minWidth),
                             std::max(1, options_.minHeight));
    LastWindowed() = {};
    RememberWindowed(window_.get());
    if (options_.fullscreen) ToggleFullscreen(window_.get());
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdl_.reset(SDL_CreateRenderer(window_.get(), -1, flags));
    if (!sdl_) {
        Log::Warning(std::string("window: no accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
        sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!sdl_) {
        Log::Error(std::string("window: cannot make a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_.get(), &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    int refresh = 60;
    SDL_DisplayMode mode{};
    if (vsync_ && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0 &&
        mode.refresh_rate > 0) {
        refresh = mode.refresh_rate;
    }
    interval_ = 1.0 / refresh;
    Log::Info("window: renderer " + std::string(info.name ? info.name : "?") +
              (vsync_ ? ", vsync" : ", paced by sleeping") + " at " + std::to_string(refresh) +
              " Hz");
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &ow, &oh);
    renderer_ = std::make_unique<Renderer>(sdl_.get(), ow, oh);
    renderer_->barColor = options_.barColor;
    if (wakeEvent.load() == 0) wakeEvent.store(SDL_RegisterEvents(1));
    Engine::SetWakeHandler(&PushWake);
    // The first frame is due at once: the window has waited long enough for its first picture.
    lastFrame_ = Now() - interval_;
    haveFinger = false;
    return true;
}

double Window::Clock() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double Window::Now() const {
    return Clock();
}

void Window::ReadEvents() {
    SDL_Event e;
    while (!ended_ && SDL_PollEvent(&e)) {
        input_ = true;
        if (e.type == wakeEvent.load()) continue;
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            // The kept frame (and on a device reset every texture) lost its picture.
            renderer_->TexturesLost();
            if (e.type == SDL_RENDER_DEVICE_RESET) renderer_->textCache().Clear();
            continue;
        }
        if (HandleEvent(e, window_.get())) {
            End();
            return;
        }
        if (e.type != SDL_WINDOWEVENT) continue;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (minimised_) {
                    // The game's clock does not run while minimised.
                    minimised_ = false;
                    lastFrame_ = Now() - interval_;
                    wake_ = 0;
                }
                renderer_->Invalidate();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The shown picture may be gone: the next frame is presented even if unchanged.
                renderer_->Invalidate();
                break;
            default:
                break;
        }
    }
}

double Window::IdleSeconds() const {
    if (ended_) return 0;
    if (minimised_) return HEARTBEAT;
    // Busy frames keep the display's pace; an idle loop waits for the engine's next timer.
    double due = input_ || !options_.idle ? 0 : std::min(wake_, HEARTBEAT);
    return std::max(0.0, std::max(due, interval_) - (Now() - lastFrame_));
}

void Window::Sleep(double seconds) {
    if (seconds <= 0.0005) return;
    // Waits without taking the event, so the next Iterate reads it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
}

bool Window::FrameDue(double now) const {
    if (minimised_) return false;
    double due = input_ || !options_.idle ? 0 : std::min(wake_, HEARTBEAT);
    // A millisecond of slack: sleeps end on whole milliseconds.
    return now - lastFrame_ >= std::max(due, interval_) - 0.001;
}

void Window::RunFrame(double now) {
    // Game time is real time. A busy frame takes at most 0.1 s (a stall does not jump the game
    // ahead); a frame after an idle sleep takes the time slept, so due timers come due.
    double limit = std::max(0.1, wake_ + 0.1);
    float dt = static_cast<float>(std::clamp(now - lastFrame_, 0.0, limit));
    lastFrame_ = now;
    input_ = false;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    Camera::SetScreenSize(static_cast<float>(ww), static_cast<float>(wh));
    if (frames_ == 0 && options_.beforeFirstFrame) options_.beforeFirstFrame();
    Engine::Step(dt);
    ++frames_;
    if (Engine::QuitRequested()) {
        End();
        return;
    }
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &ow, &oh);
    renderer_->SetOutputSize(ow, oh);
    bool changed = renderer_->Prepare();
    if (changed || !options_.idle) {
        renderer_->Submit();
        SDL_RenderPresent(sdl_.get());
        ++presented_;
        if (presented_ == 1) {
            Log::Info("window: first frame shown " +
                      std::to_string(std::lround((Now() - opened_) * 1000)) +
                      " ms after the window was asked for");
        }
        // The icon's picture is read once the first picture is up (the desktop shows it a
        // moment later; the player's first sight of the game does not wait for it).
        // The first picture is up: now the sound device may take its time, off this thread.
        if (!audioAsked_ && options_.audio) {
            audioAsked_ = true;
            Audio::OpenDeviceAsync();
        }
        if (presented_ == 1 && options_.afterFirstFrame) options_.afterFirstFrame();
    }
    // A changed picture may come from a component animating in its Update: one more frame
    // shows whether it goes on.
    wake_ = changed ? 0 : Engine::NextWake();
    if (options_.afterFrame) options_.afterFrame(frames_, changed || !options_.idle);
}

bool Window::Iterate() {
    if (ended_) return false;
    ReadEvents();
    if (ended_) return false;
    Audio::Poll();
    double now = Now();
    if (FrameDue(now)) RunFrame(now);
    if (!ended_ && options_.maxFrames >= 0 && frames_ >= options_.maxFrames) End();
    return !ended_;
}

void Window::End() {
    if (ended_) return;
    ended_ = true;
    Audio::FinishOpening();
    if (options_.onPlacement && window_) {
        RememberWindowed(window_.get());
        const Windowed& w = LastWindowed();
        WindowPlacement placement;
        placement.fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
        if (w.known) {
            placement = {w.x, w.y, true, w.w, w.h, placement.fullscreen};
        }
        options_.onPlacement(placement);
    }
    if (options_.onQuit) options_.onQuit();
}

int Window::Run(const WindowOptions& options) {
#ifdef __EMSCRIPTEN__
    // A page runs its frames from the browser, never in a loop of its own.
    return WebWindow::Run(options);
#endif
    std::unique_ptr<Window> window = Open(options);
    if (!window) return 1;
    while (window->Iterate()) Sleep(window->IdleSeconds());
    return 0;
}

}  // namespace engine
