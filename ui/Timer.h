#pragma once

#include <functional>

namespace engine {
class Component;
}

// The scheduler of delayed tasks the whole game uses: a task runs once, a number of seconds of
// game time later, as a waiting routine of the component that asked for it. The task belongs to
// that component: if it is destroyed or deactivated first, the task never runs. A delay of 0 runs
// the task on the next frame, never inside the call that scheduled it.
class Timer {
  public:
    // A task without arguments.
    using Task = std::function<void()>;

    // Runs task once, delay seconds of game time from now, as a routine of _behaviour.
    static void Schedule(engine::Component* _behaviour, float delay, Task task);
};
