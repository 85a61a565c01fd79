#pragma once

#include <atomic>

namespace platform {

// The device's network reachability as the game sees it. It is a setting of the platform layer:
// the program starts reachable unless launched with --offline, and tests switch it at will. Any
// thread may read it.
class Network {
  public:
    // How the device reaches the network.
    enum class Reachability { NotReachable, Reachable };

    // The current reachability.
    static Reachability reachability();
    // True when the network is reachable.
    static bool IsReachable();
    // Sets the reachability (true: reachable).
    static void SetReachable(bool reachable);

  private:
    static std::atomic<bool> reachable_;
};

}  // namespace platform
