/*
 * Keeps suspended coroutines waiting and resumes them when their wait is over. Awaiting a Wait
 * notes its kind, the current frame and a deadline in the promise; Step later compares these with
 * Time and resumes the coroutine once they are met. An awaited routine hangs below its parent
 * through the promise's child handle, so stepping, wake times and destruction walk down that
 * chain.
 */
#include "engine/routines/Routine.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Frame times accumulate in floats; a wait that lands within this of its end is over.
constexpr double EPSILON = 1e-6;
}  // namespace

// The exception ends here: the coroutine goes on to its final suspend and counts as done, so an
// awaiting parent continues as after a normal finish.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

// The deadline is absolute: Seconds(0.5) awaited at time 10 gives 10.5. The frame number makes
// even a wait of 0 last until a later frame.
void Routine::Wait::await_suspend(Handle h) const noexcept {
    auto& p = h.promise();
    p.kind = kind;
    p.frame = Time::frameCount;
    if (kind == WaitKind::Seconds) p.until = Time::time + seconds;
    if (kind == WaitKind::RealSeconds) p.until = Time::unscaledTime + seconds;
}

// A child that finishes in its first step is destroyed here and the parent never suspends, so no
// frame is lost.
bool Routine::ChildAwaiter::await_ready() noexcept {
    if (!child) return true;
    // The child runs its first step at once, like a routine that is started.
    child.resume();
    if (child.done()) {
        child.destroy();
        child = {};
        return true;
    }
    return false;
}

// From here the parent's promise owns the child; StepHandle drives it and DestroyChain frees it.
void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& p = parent.promise();
    p.kind = WaitKind::Child;
    p.child = child;
}

Routine::ChildAwaiter Routine::operator co_await() && {
    Handle h = h_;
    h_ = {};  // the awaiting parent owns the child from now on
    return ChildAwaiter{h};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        DestroyChain(h_);
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    DestroyChain(h_);
}

void Routine::DestroyChain(Handle h) {
    if (!h) return;
    // A parent that dies takes its running child with it.
    DestroyChain(h.promise().child);
    // The child handle lives in this frame's promise, so the frame is freed last.
    h.destroy();
}

// EndOfFrame has no frame check, so a wait begun in an update can end in the same frame. None also
// covers a routine that has not started: its first step comes in Update.
bool Routine::Ready(promise_type& p, Phase phase) {
    switch (p.kind) {
        case WaitKind::None:
            return phase == Phase::Update;
        case WaitKind::Seconds:
            return phase == Phase::Update && Time::frameCount > p.frame &&
                   Time::time + EPSILON >= p.until;
        case WaitKind::RealSeconds:
            return phase == Phase::Update && Time::frameCount > p.frame &&
                   Time::unscaledTime + EPSILON >= p.until;
        case WaitKind::NextFrame:
            return phase == Phase::Update && Time::frameCount > p.frame;
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case WaitKind::Child:
            return false;
    }
    return false;
}

bool Routine::StepHandle(Handle h, Phase phase) {
    if (!h || h.done()) return true;
    auto& p = h.promise();
    if (p.kind == WaitKind::Child) {
        if (!StepHandle(p.child, phase)) return false;
        // The finished child is freed and the wait cleared before resuming, because the parent may
        // await again during resume() and write new values into these same fields.
        DestroyChain(p.child);
        p.child = {};
        p.kind = WaitKind::None;
        h.resume();
        return h.done();
    }
    if (!Ready(p, phase)) return false;
    p.kind = WaitKind::None;
    h.resume();
    return h.done();
}

bool Routine::Step(Phase phase) {
    return StepHandle(h_, phase);
}

double Routine::WakeIn() const {
    return Done() ? std::numeric_limits<double>::infinity() : WakeOf(h_);
}

double Routine::WakeOf(Handle h) {
    const promise_type& p = h.promise();
    switch (p.kind) {
        case WaitKind::Seconds:
            // Stopped game time never reaches the deadline, and dividing by 0 is avoided.
            // Otherwise 2 game seconds left at a scale of 0.5 give 4 real seconds.
            if (Time::timeScale <= 0) return std::numeric_limits<double>::infinity();
            return std::max(0.0, (p.until - Time::time) / Time::timeScale);
        case WaitKind::RealSeconds:
            return std::max(0.0, p.until - Time::unscaledTime);
        case WaitKind::Child:
            return p.child ? WakeOf(p.child) : 0.0;
        default:
            return 0.0;
    }
}

}  // namespace engine
