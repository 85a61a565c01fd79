/*
 * Turns a delayed call into a coroutine run by the given component.
 */
#include "ui/Timer.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"

namespace {

// The task is taken by value so the coroutine frame owns it after Schedule returns.
engine::Routine RunLater(float delay, Timer::Task task) {
    co_await engine::Routine::Seconds(delay);
    task();
}

}  // namespace

void Timer::Schedule(engine::Component* _behaviour, float delay, Task task) {
    if (!_behaviour) {
        engine::Log::Error("Timer.Schedule: no component to run the task on; task dropped");
        return;
    }
    // Calling an empty std::function later would throw.
    if (!task) return;
    if (delay < 0) delay = 0;
    _behaviour->StartRoutine(RunLater(delay, std::move(task)));
}
