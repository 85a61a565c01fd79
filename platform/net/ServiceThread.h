#pragma once

namespace platform {

// Where the stand-in services do their background work. On the desktop a service may start
// threads of its own; a web page has none (it is not set up for shared memory), so there the
// same work is queued on the main thread (MainThreadQueue) at the same delays instead.
class ServiceThread {
  public:
    // Whether services may start threads of their own.
    static bool Available();
};

}  // namespace platform
