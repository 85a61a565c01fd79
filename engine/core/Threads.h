#pragma once

namespace engine {

// Whether the program may start threads of its own. On the desktop it may; a web page has none
// (it is not set up for shared memory), so there work that would go to a helper thread runs on
// the main thread instead: later in a frame, or at the point it is first needed.
class Threads {
  public:
    // True where helper threads can be started.
    static bool Available();
};

}  // namespace engine
