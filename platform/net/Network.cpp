/*
 * Keeps one process-wide reachability flag, true until SetReachable changes it; being atomic, it
 * needs no lock between threads.
 */
#include "platform/net/Network.h"

namespace platform {

std::atomic<bool> Network::reachable_{true};

Network::Reachability Network::reachability() {
    return IsReachable() ? Reachability::Reachable : Reachability::NotReachable;
}

bool Network::IsReachable() {
    return reachable_.load();
}

void Network::SetReachable(bool reachable) {
    reachable_.store(reachable);
}

}  // namespace platform
