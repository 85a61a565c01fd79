#include "platform/net/MainThreadQueue.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace platform {

namespace {

struct Entry {
    std::function<void()> fn;
    double delay;
    double due = -1;  // set by the first pump that sees the entry
};

struct Queue {
    std::mutex mutex;
    std::vector<Entry> entries;
    int hookId = 0;
};

Queue& Q() {
    static Queue q;
    return q;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> fn, double delay) {
    {
        std::lock_guard lock(Q().mutex);
        Q().entries.push_back({std::move(fn), delay < 0 ? 0 : delay});
    }
    // A sleeping window runs a frame to see the answer (its delay starts then).
    engine::Engine::Wake();
}

void MainThreadQueue::Install() {
    if (Q().hookId != 0) return;
    Q().hookId = engine::Engine::AddHook(engine::Engine::Hook::BeforeUpdate, [] { Pump(); });
    engine::Engine::AddWakeSource([] {
        std::lock_guard lock(Q().mutex);
        double wake = std::numeric_limits<double>::infinity();
        for (const Entry& e : Q().entries) {
            wake = std::min(wake, e.due < 0 ? 0.0 : e.due - engine::Time::unscaledTime);
        }
        return wake;
    });
}

void MainThreadQueue::Pump() {
    const double now = engine::Time::unscaledTime;
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(Q().mutex);
        auto& entries = Q().entries;
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->due < 0) {
                // First sight: the delay starts now; an answer never runs in the frame it was
                // queued in unless it was queued before the frame began.
                it->due = now + it->delay;
                if (it->delay > 0) {
                    ++it;
                    continue;
                }
            }
            if (it->due <= now) {
                due.push_back(std::move(it->fn));
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& fn : due) fn();
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(Q().mutex);
    return Q().entries.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(Q().mutex);
    Q().entries.clear();
}

}  // namespace platform
