/*
 * Moves the services from uninitialized through initializing to initialized, or back to the
 * beginning when the network is missing, so that a later call can try again. Calls made while a
 * start is running join its waiting list and share its one answer. Callbacks compare their epoch
 * with the current one, which Reset raises.
 */
#include "platform/store/StoreServices.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "platform/net/MainThreadQueue.h"
#include "platform/net/Network.h"

namespace platform {

namespace {

StoreServices::State current = StoreServices::State::Uninitialized;
long epoch = 0;
std::vector<std::function<void(const std::string&)>> waiting;

bool IsEnvironmentName(const std::string& name) {
    // Accepts 1 to 64 lower-case letters, digits and hyphens: "test-1" passes, "Test" does not.
    // The cast matters because a negative char is undefined for these functions.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c)) ||
               std::isdigit(static_cast<unsigned char>(c)) || c == '-';
    });
}

}  // namespace

StoreServices::State StoreServices::state() {
    return current;
}

void StoreServices::InitializeAsync(const std::string& environment,
                                    std::function<void(const std::string&)> done) {
    MainThreadQueue::Install();
    long e = epoch;
    // Once started, the name is no longer checked, and the answer still goes through the queue.
    if (current == State::Initialized) {
        MainThreadQueue::Post([done, e] {
            if (e == epoch) done("");
        });
        return;
    }
    if (!IsEnvironmentName(environment)) {
        MainThreadQueue::Post([done, e] {
            if (e == epoch) done("invalid environment name");
        });
        return;
    }
    waiting.push_back(std::move(done));
    if (current == State::Initializing) return;
    current = State::Initializing;
    MainThreadQueue::Post(
        [e] {
            if (e != epoch) return;
            std::string error;
            if (Network::IsReachable()) {
                current = State::Initialized;
            } else {
                current = State::Uninitialized;
                error = "the network is not reachable";
            }
            // The state is settled and the list moved out before the calls, so a callback may call
            // InitializeAsync again without disturbing this loop.
            auto callers = std::move(waiting);
            waiting.clear();
            for (auto& fn : callers) fn(error);
        },
        latency);
}

void StoreServices::Reset() {
    ++epoch;
    current = State::Uninitialized;
    // Callers still waiting are dropped without an answer.
    waiting.clear();
    latency = 0.3;
}

}  // namespace platform
