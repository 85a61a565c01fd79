#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/tween/Tween.h"
#include "tests/engine/render/Gallery.h"
#include "tests/support/EngineTest.h"

using engine::Input;
using engine::Vec2;

namespace {

// A private X server for the test: Xvfb picks a free display and reports it, so parallel test
// runs do not collide. Stopped when the test ends.
class Xvfb {
  public:
    ~Xvfb() { Stop(); }

    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            close(fds[0]);
            // The server goes with the test, and when its last client leaves.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24",
                   "-nolisten", "tcp", "-terminate", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
            char buf[16];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (number.empty() || number.find('\n') == std::string::npos) {
            Stop();
            return false;
        }
        display_ = ":" + number.substr(0, number.find('\n'));
        return true;
    }

    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

// Counts the keys and letters the window feeds into the engine's input.
class KeyCounter : public engine::Component {
  public:
    int backs = 0;
    std::string letters;

  protected:
    void Update() override {
        if (Input::BackKeyDown()) ++backs;
        letters += Input::TypedLetters();
    }
};

class WindowTest : public EngineTest {};

void Push(SDL_Event e) {
    SDL_PushEvent(&e);
}

TEST_F(WindowTest, EventsBecomeInputPauseAndQuit) {
    engine::Audio::UseSilent();
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_TRUE(engine::Window::HandleEvent(e, nullptr));

    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_FALSE(engine::Window::HandleEvent(e, nullptr));
    EXPECT_TRUE(engine::Engine::IsApplicationPaused());
    EXPECT_TRUE(engine::Audio::Silent()->paused());
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    engine::Window::HandleEvent(e, nullptr);
    EXPECT_FALSE(engine::Engine::IsApplicationPaused());
    EXPECT_FALSE(engine::Audio::Silent()->paused());

    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    engine::Window::HandleEvent(e, nullptr);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    e.button.which = SDL_TOUCH_MOUSEID;  // mouse events made from touches are not doubled
    e.type = SDL_MOUSEBUTTONUP;
    engine::Window::HandleEvent(e, nullptr);
    EXPECT_FALSE(Input::PointerUp());

    struct KeyCase {
        SDL_Keycode sym;
        Input::Key key;
        Uint16 mod = KMOD_NONE;
    };
    for (KeyCase k :
         {KeyCase{SDLK_ESCAPE, Input::Key::Back}, KeyCase{SDLK_AC_BACK, Input::Key::Back},
          KeyCase{SDLK_BACKSPACE, Input::Key::Backspace}, KeyCase{SDLK_RETURN, Input::Key::Enter},
          KeyCase{SDLK_SPACE, Input::Key::Space}, KeyCase{SDLK_TAB, Input::Key::Tab},
          KeyCase{SDLK_TAB, Input::Key::BackTab, KMOD_LSHIFT}, KeyCase{SDLK_UP, Input::Key::Up},
          KeyCase{SDLK_DOWN, Input::Key::Down}, KeyCase{SDLK_LEFT, Input::Key::Left},
          KeyCase{SDLK_RIGHT, Input::Key::Right}}) {
        Input::EndFrame();
        e = {};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k.sym;
        e.key.keysym.mod = k.mod;
        engine::Window::HandleEvent(e, nullptr);
        EXPECT_TRUE(Input::KeyDown(k.key)) << k.sym;
        // Shift+Tab is only the backward Tab.
        if (k.key == Input::Key::BackTab) {
            EXPECT_FALSE(Input::KeyDown(Input::Key::Tab));
        }
    }
    e = {};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "Ab1c");
    engine::Window::HandleEvent(e, nullptr);
    EXPECT_EQ(Input::TypedLetters(), "abc");
}

// What the windowed run in the child process saw.
struct WindowRun {
    int rc = -1;
    int quitCalled = 0;
    int lastFrame = 0;
    int clicks = 0;
    int backs = 0;
    float screenWidth = 0;
    int firstFrameHooks = 0;         // runs of afterFirstFrame
    int framesBeforeFirstHook = -1;  // frames reported by afterFrame before it ran
};

// Runs the gallery in a real window on a display and reports what happened. Runs in a child
// process, so the X and GL libraries' own process-long allocations never reach the leak checker.
WindowRun RunGalleryWindow(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // No input-method or desktop bus: the test needs neither.
    setenv("SDL_IM_MODULE", "none", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    engine::Audio::UseSilent();

    Gallery gallery;
    gallery.Build();
    auto* keys = gallery.canvas->AddComponent<KeyCounter>();
    WindowRun out;
    Vec2 buttonScreen;
    engine::WindowOptions opts;
    opts.audio = false;
    // Every turn runs a frame, so the script below meets frames 3, 4 and 8.
    opts.idle = false;
    opts.onQuit = [&] { out.quitCalled = 1; };
    opts.afterFirstFrame = [&] {
        if (out.firstFrameHooks++ == 0) out.framesBeforeFirstHook = out.lastFrame;
    };
    opts.afterFrame = [&](int frame, bool) {
        out.lastFrame = frame;
        if (frame == 3) {
            out.screenWidth = engine::Camera::ScreenWidth();
            buttonScreen = engine::Camera::WorldToScreen({0.5f, -0.6f});
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(buttonScreen.x);
            e.button.y = static_cast<int>(buttonScreen.y);
            Push(e);
        }
        if (frame == 4) {
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(buttonScreen.x);
            e.button.y = static_cast<int>(buttonScreen.y);
            Push(e);
            SDL_Event k{};
            k.type = SDL_KEYDOWN;
            k.key.keysym.sym = SDLK_ESCAPE;
            Push(k);
        }
        if (frame == 8) {
            SDL_Event q{};
            q.type = SDL_QUIT;
            Push(q);
        }
    };
    out.rc = engine::Window::Run(opts);
    out.clicks = gallery.clicks;
    out.backs = keys->backs;
    return out;
}

// Runs a window in a child process (SDL's video state must not outlive it in the test process)
// and reads back what it saw, a plain struct, through a pipe. Empty when the child did not report
// within a minute (it is then killed) or did not exit cleanly.
template <class Result, class Run>
std::optional<Result> RunInChild(Run run) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(fds[0]);
        Result r = run();
        ssize_t n = write(fds[1], &r, sizeof r);
        _exit(n == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    Result r;
    pollfd p{fds[0], POLLIN, 0};
    bool got = poll(&p, 1, 60000) > 0 && read(fds[0], &r, sizeof r) == sizeof r;
    close(fds[0]);
    if (!got) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return r;
}

TEST_F(WindowTest, OpensAWindowUnderXvfbDrawsFramesTakesInputAndClosesCleanly) {
    Xvfb x;
    if (!x.Start()) GTEST_SKIP() << "no X server could be started (Xvfb missing?)";
    std::optional<WindowRun> run =
        RunInChild<WindowRun>([&x] { return RunGalleryWindow(x.display()); });
    ASSERT_TRUE(run) << "the windowed run did not report back";
    const WindowRun& r = *run;
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.quitCalled, 1);
    EXPECT_EQ(r.lastFrame, 8);
    // The first-frame work runs once, as soon as the first frame is presented.
    EXPECT_EQ(r.firstFrameHooks, 1);
    EXPECT_EQ(r.framesBeforeFirstHook, 0);
    // The window is 1152 x 648 points by default; the pointer maps through it.
    EXPECT_FLOAT_EQ(r.screenWidth, 1152);
    EXPECT_EQ(r.clicks, 1);
    EXPECT_EQ(r.backs, 1);
}

// What the idle run saw: frames run and presented in each stretch of its timeline (seconds from
// the first frame), and whether the press reached the engine.
struct IdleRun {
    int rc = -1;
    int framesStill = -1;       // 0.5 .. 1.45 s: nothing runs
    int presentedStill = -1;    // and nothing is presented
    int presentedAtTimer = -1;  // the timer's frame, at 1.5 s
    double timerAt = -1;
    int presentedTween = -1;    // 0.4 s from the timer: a 0.3 s fade
    int framesAfterTween = -1;  // from 0.6 s after the timer to 2.45 s: still again
    double pressSeenAt = -1;    // the press is pushed at 2.5 s
};

// Recolours its image and starts a fade when its timer runs out; notes when the pointer goes
// down.
class Waker : public engine::Component {
  public:
    double timerAt = -1;
    double pressAt = -1;
    std::function<double()> clock;
    engine::Image* image = nullptr;
    std::function<void()> onStart;

  protected:
    void Start() override {
        onStart();
        Invoke("fade", 1.5f, [this] {
            timerAt = clock();
            image->color = engine::Color(0.9f, 0.2f, 0.2f, 1);
            engine::Tween::AlphaTo(gameObject(), 0.4f, 0.3f);
        });
    }
    void Update() override {
        if (Input::PointerDown() && pressAt < 0) pressAt = clock();
    }
};

IdleRun RunIdleWindow(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_IM_MODULE", "none", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    engine::Audio::UseSilent();

    Gallery gallery;
    gallery.Build();
    // The timeline counts from the waker's start in the first frame, when its timer starts.
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> first{0};
    auto clock = [&first] {
        return std::chrono::duration<double>(Clock::now().time_since_epoch() -
                                             Clock::duration(first.load()))
            .count();
    };
    auto* waker = gallery.rect->gameObject()->AddComponent<Waker>();
    waker->clock = clock;
    waker->image = gallery.rect;
    std::vector<std::pair<double, bool>> frames;
    engine::WindowOptions opts;
    opts.audio = false;
    waker->onStart = [&first] { first = Clock::now().time_since_epoch().count(); };
    opts.afterFrame = [&](int, bool presented) { frames.push_back({clock(), presented}); };
    // Input from outside, as a player's: a press at 2.5 s, then closing at 2.9 s.
    std::thread player([&first] {
        while (first.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Clock::time_point zero{Clock::duration(first.load())};
        std::this_thread::sleep_until(zero + std::chrono::milliseconds(2500));
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 5;
        e.button.y = 5;
        SDL_PushEvent(&e);
        std::this_thread::sleep_until(zero + std::chrono::milliseconds(2900));
        SDL_Event q{};
        q.type = SDL_QUIT;
        SDL_PushEvent(&q);
    });
    IdleRun out;
    out.rc = engine::Window::Run(opts);
    player.join();
    auto count = [&](double from, double to, bool presentedOnly) {
        int n = 0;
        for (auto [t, p] : frames) n += t >= from && t < to && (p || !presentedOnly);
        return n;
    };
    out.framesStill = count(0.5, 1.45, false);
    out.presentedStill = count(0.5, 1.45, true);
    out.timerAt = waker->timerAt;
    for (auto [t, p] : frames) {
        if (t >= waker->timerAt) {
            out.presentedAtTimer = p;
            break;
        }
    }
    out.presentedTween = count(out.timerAt, out.timerAt + 0.4, true);
    out.framesAfterTween = count(out.timerAt + 0.6, 2.45, false);
    out.pressSeenAt = waker->pressAt;
    return out;
}

TEST_F(WindowTest, AStillSceneSleepsAndInputATweenAndATimerEachWakeIt) {
    Xvfb x;
    if (!x.Start()) GTEST_SKIP() << "no X server could be started (Xvfb missing?)";
    std::optional<IdleRun> run = RunInChild<IdleRun>([&x] { return RunIdleWindow(x.display()); });
    ASSERT_TRUE(run) << "the windowed run did not report back";
    const IdleRun& r = *run;
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.presentedStill, 0) << "a still scene presented frames";
    // Only a window event of the X server may run a frame now.
    EXPECT_LE(r.framesStill, 2) << "a still scene ran frames";
    EXPECT_GE(r.timerAt, 1.49);
    // Nothing but the timer can wake the loop before the press at 2.5 s (a loaded machine may
    // run it late).
    EXPECT_LT(r.timerAt, 2.4) << "the timer did not wake the loop";
    EXPECT_EQ(r.presentedAtTimer, 1);
    EXPECT_GE(r.presentedTween, 4) << "a running fade is drawn frame by frame";
    EXPECT_EQ(r.framesAfterTween, 0) << "the loop did not go back to sleep after the fade";
    EXPECT_GE(r.pressSeenAt, 2.5);
    EXPECT_LT(r.pressSeenAt, 2.85) << "a press did not wake the loop";
}

TEST_F(WindowTest, WithoutADisplayRunReportsFailure) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    bool quitCalled = false;
    engine::WindowOptions opts;
    opts.onQuit = [&] { quitCalled = true; };
    EXPECT_EQ(engine::Window::Run(opts), 1);
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(quitCalled);
    EXPECT_TRUE(engine::Log::Contains("window:"));
}

}  // namespace
