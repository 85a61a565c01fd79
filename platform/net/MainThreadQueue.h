#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// The road by which the platform's services answer on the main thread, as a network service's
// client library does: an answer is queued (from any thread) with a delay in seconds of real
// engine time, and an engine hook runs the due answers at the start of each frame. An answer
// queued during a frame, even with no delay, runs in a later frame, never inside the call that
// asked for it. Delays are counted from the first frame that sees the answer, so no thread but
// the main one reads the engine's clock.
class MainThreadQueue {
  public:
    // Queues fn to run on the main thread once delay real seconds have passed. Any thread.
    static void Post(std::function<void()> fn, double delay = 0);
    // Installs the frame hook that pumps the queue, and tells the engine when the next answer is
    // due so a sleeping window wakes for it (main thread; repeated calls do nothing).
    static void Install();
    // Runs every due answer (the frame hook calls it; tests may too). Main thread.
    static void Pump();
    // Number of answers still waiting.
    static size_t Pending();
    // Drops every waiting answer (tests, shutdown).
    static void Clear();
};

}  // namespace platform
