#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// The registry of resets: each piece of global state that must go back to its start between two
// runs in one process (test fixtures, a game started over) registers its own reset where it is
// defined, with a Resets::Entry at namespace scope or as a static inline member. RunAll then
// resets everything without a hand-kept list, so a new global cannot be forgotten. Objects
// come first (their destruction steps may still read the state reset after them); within a
// stage, resets run in the order they registered. Main thread only.
class Resets {
  public:
    // When a reset runs: the scene objects' stage before the plain state's.
    enum class Stage { Objects, State };

    // A registration: constructing one adds its reset (normally during static initialisation).
    struct Entry {
        explicit Entry(std::function<void()> reset, Stage stage = Stage::State);
    };

    // Runs every registered reset, the objects' stage first.
    static void RunAll();
    // Number of registered resets.
    static size_t Count();
};

}  // namespace engine
