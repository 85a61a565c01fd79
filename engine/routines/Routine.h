#pragma once

#include <coroutine>
#include <exception>

namespace engine {

// A waiting routine: a C++20 coroutine that runs a step, waits (game seconds, real seconds, one
// frame, the end of the frame, or another routine) and continues. A component owns its routines
// (Component::StartRoutine); they are stopped when it is disabled or destroyed.
//
//     Routine Blink() { while (true) { Toggle(); co_await Routine::Seconds(0.5f); } }
class Routine {
  public:
    // What a suspended routine waits for.
    enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Child };

    // The phase of the frame in which routines are stepped.
    enum class Phase { Update, EndOfFrame };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // The coroutine's state: what it waits for and until when.
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0;
        long frame = 0;
        Handle child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    // An awaitable wait of one kind.
    struct Wait {
        WaitKind kind;
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) const noexcept;
        void await_resume() const noexcept {}
    };

    // Waits the given seconds of game time (scaled by Time::timeScale); 0 waits one frame.
    static Wait Seconds(float seconds) { return {WaitKind::Seconds, seconds}; }
    // Waits the given seconds of real time; 0 waits one frame.
    static Wait RealSeconds(float seconds) { return {WaitKind::RealSeconds, seconds}; }
    // Waits until the next frame.
    static Wait NextFrame() { return {WaitKind::NextFrame, 0}; }
    // Waits until the end of this frame (after every update, before destruction is applied).
    static Wait EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }

    // Awaiting a routine runs it as a child; the parent goes on when the child has finished.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() noexcept;
        void await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() &&;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // True when the routine has run to its end (or holds nothing).
    bool Done() const { return !h_ || h_.done(); }
    // Resumes the routine if what it waits for has come in this phase; returns Done().
    bool Step(Phase phase);
    // Real seconds until the routine can go on by itself: 0 when it waits for a frame or the end
    // of one, the time left of a wait in seconds (game seconds through Time::timeScale; never
    // while it is 0), infinity when it is done.
    double WakeIn() const;

  private:
    explicit Routine(Handle h) : h_(h) {}
    static bool Ready(promise_type& p, Phase phase);
    static bool StepHandle(Handle h, Phase phase);
    static double WakeOf(Handle h);
    static void DestroyChain(Handle h);
    Handle h_;
};

}  // namespace engine
