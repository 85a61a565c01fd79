/*
 * Queues token and message deliveries as timed tasks and runs them one by one. The public methods
 * put tasks into one shared Service, whose thread starts with the first post and picks the
 * earliest due. Without threads, MainThreadQueue calls RunDue instead. The mutex guards the queue
 * and the lists, while dispatch is held around running tasks. Tasks take the mutex while dispatch
 * is held, so never wait for dispatch while holding the mutex.
 */
#include "platform/analytics/PushMessaging.h"

#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "platform/net/MainThreadQueue.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

struct Task {
    Clock::time_point due;
    std::function<void()> run;
};

// The delay stays a length, not a point in time, because it starts to count only when a handler
// exists.
struct Held {
    PushMessage message;
    double delay;
};

// The service: its thread, its queue of due tasks, its handlers. dispatch is held while handlers
// run, so Remove can wait for a running handler to finish.
struct Service {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Task> tasks;
    std::vector<Held> held;
    std::vector<std::pair<int, PushMessaging::TokenHandler>> tokenHandlers;
    std::vector<std::pair<int, PushMessaging::MessageHandler>> messageHandlers;
    // Numbers both the handlers and the messages that arrive without an identifier.
    int lastId = 0;
    bool stop = false;
    bool busy = false;
    std::thread thread;
    // Recursive, so that a handler can call Remove from inside its own run without blocking
    // itself.
    std::recursive_mutex dispatch;
    std::string token;

    ~Service() { Stop(); }

    // The caller holds the mutex. A joinable thread means one was started and not yet joined, so
    // repeated posts share it.
    void StartLocked() {
        if (thread.joinable() || !engine::Threads::Available()) return;
        stop = false;
        thread = std::thread([this] { Loop(); });
    }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        // Joined with the mutex released, since Loop needs it to see stop and leave. Call this
        // from another thread, as a thread cannot join itself.
        if (thread.joinable()) thread.join();
    }

    void PostLocked(double delay, std::function<void()> run) {
        auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(delay < 0 ? 0 : delay));
        tasks.push_back({due, std::move(run)});
        StartLocked();
        // The new task may be due before the one Loop is sleeping towards, so it has to look
        // again.
        wake.notify_all();
        if (!engine::Threads::Available()) PumpLater(delay);
    }

    // Without threads: the main thread's queue runs the due tasks when the delay has passed.
    static void PumpLater(double delay) {
        MainThreadQueue::Post([] { RunDue(); }, delay < 0 ? 0 : delay);
    }

    // Runs every task that is due, on the calling thread; asks to be called again for the rest.
    static void RunDue();

    void Loop() {
        std::unique_lock lock(mutex);
        while (!stop) {
            if (tasks.empty()) {
                wake.wait(lock);
                continue;
            }
            auto first = tasks.begin();
            for (auto it = tasks.begin(); it != tasks.end(); ++it) {
                if (it->due < first->due) first = it;
            }
            if (first->due > Clock::now()) {
                wake.wait_until(lock, first->due);
                continue;
            }
            // Taken out and erased before unlocking, because a post during the run may move the
            // vector's elements. Setting busy under the same lock keeps Flush from seeing an empty
            // queue while a task runs.
            auto run = std::move(first->run);
            tasks.erase(first);
            busy = true;
            lock.unlock();
            {
                std::lock_guard guard(dispatch);
                run();
            }
            lock.lock();
            busy = false;
            wake.notify_all();
        }
        busy = false;
        wake.notify_all();
    }
};

Service& S() {
    static Service s;
    return s;
}

void Service::RunDue() {
    std::unique_lock lock(S().mutex);
    for (;;) {
        auto& tasks = S().tasks;
        auto first = std::min_element(tasks.begin(), tasks.end(),
                                      [](const Task& a, const Task& b) { return a.due < b.due; });
        if (first == tasks.end()) return;
        if (first->due > Clock::now()) {
            // Asks for another call after the time that remains: a task due in 1.5 seconds brings
            // the pump back 1.5 seconds from now.
            PumpLater(std::chrono::duration<double>(first->due - Clock::now()).count());
            return;
        }
        auto run = std::move(first->run);
        tasks.erase(first);
        lock.unlock();
        {
            std::lock_guard guard(S().dispatch);
            run();
        }
        lock.lock();
    }
}

std::string NewToken() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        engine::Log::Error("push messages: no random source for the registration token");
        return {};
    }
    static const char* HEX = "0123456789abcdef";
    std::string token;
    // Each byte gives two digits, high half first, so 0xAF becomes "af" and the 32 bytes make 64
    // characters.
    for (unsigned char b : bytes) {
        token += HEX[b >> 4];
        token += HEX[b & 15];
    }
    return token;
}

// Runs on the service's thread: every message handler hears the message.
void DispatchMessage(const PushMessage& message) {
    // Works on a copy so the mutex is free during the calls; a handler may then add, remove or
    // deliver without deadlock. The list is read at delivery, so handlers added after scheduling
    // hear the message too.
    std::vector<PushMessaging::MessageHandler> handlers;
    {
        std::lock_guard lock(S().mutex);
        for (auto& [id, h] : S().messageHandlers) handlers.push_back(h);
    }
    for (auto& h : handlers) h(message.from, message);
}

void ScheduleLocked(const Held& h) {
    PushMessage message = h.message;
    S().PostLocked(h.delay, [message] { DispatchMessage(message); });
}

}  // namespace

int PushMessaging::AddTokenReceived(TokenHandler handler) {
    std::lock_guard lock(S().mutex);
    int id = ++S().lastId;
    S().tokenHandlers.emplace_back(id, handler);
    S().PostLocked(0, [handler] {
        std::string token;
        {
            std::lock_guard tokenLock(S().mutex);
            // Made by the first task that needs it and shared by later ones. If the random source
            // fails it stays empty, this handler is not called, and the next token task tries
            // again.
            if (S().token.empty()) S().token = NewToken();
            token = S().token;
        }
        if (!token.empty()) handler("push-service", token);
    });
    return id;
}

int PushMessaging::AddMessageReceived(MessageHandler handler) {
    std::lock_guard lock(S().mutex);
    int id = ++S().lastId;
    S().messageHandlers.emplace_back(id, std::move(handler));
    // Delays begin here: a message held for a minute with a delay of 5 seconds arrives 5 seconds
    // from now. The list is then emptied, so a second handler gets no replay.
    for (const auto& h : S().held) ScheduleLocked(h);
    S().held.clear();
    return id;
}

void PushMessaging::Remove(int id) {
    {
        std::lock_guard lock(S().mutex);
        std::erase_if(S().tokenHandlers, [id](const auto& h) { return h.first == id; });
        std::erase_if(S().messageHandlers, [id](const auto& h) { return h.first == id; });
    }
    // A handler already running finishes before Remove returns (unless it removes itself).
    std::lock_guard guard(S().dispatch);
}

void PushMessaging::Deliver(PushMessage message, double delaySeconds) {
    std::lock_guard lock(S().mutex);
    if (message.messageId.empty()) message.messageId = "m-" + std::to_string(++S().lastId);
    Held h{std::move(message), delaySeconds};
    if (S().messageHandlers.empty()) {
        S().held.push_back(std::move(h));
    } else {
        ScheduleLocked(h);
    }
}

void PushMessaging::Flush() {
    if (!engine::Threads::Available()) {
        // No service thread to wait for: run what is due here.
        Service::RunDue();
        return;
    }
    std::unique_lock lock(S().mutex);
    // Tasks due more than 50 milliseconds ahead are ignored, so a message 2 seconds away does not
    // hold this up. Not for use inside a handler, where busy stays true until that handler
    // returns.
    S().wake.wait(lock, [] {
        if (S().busy) return false;
        auto soon = Clock::now() + std::chrono::milliseconds(50);
        for (const auto& t : S().tasks) {
            if (t.due <= soon) return false;
        }
        return true;
    });
}

void PushMessaging::Shutdown() {
    // The thread ends first, so it runs no task while the lists are emptied. lastId keeps
    // counting, so an old id cannot match a handler added later.
    S().Stop();
    std::lock_guard lock(S().mutex);
    S().tasks.clear();
    S().held.clear();
    S().tokenHandlers.clear();
    S().messageHandlers.clear();
    S().token.clear();
    S().stop = false;
}

}  // namespace platform
