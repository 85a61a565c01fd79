#pragma once

namespace engine {

// Whether the program may start threads of its own. On the desktop it may; a web page has none
// (it is not set up for shared memory), so there work that would go to a helper thread runs on
// the main thread instead: later in a frame, or at the point it is first needed.
class Threads {
  public:
    // True where helper threads can be started.
    static bool Available();
    // Marks the calling helper thread as background work (sound made ahead): where the system
    // has per-thread priorities it runs the thread after the others, so a frame or the first
    // picture does not wait behind it on a machine with few cores.
    static void RunInBackground();
};

}  // namespace engine
