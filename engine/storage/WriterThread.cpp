#include "engine/storage/WriterThread.h"

#include <unistd.h>

namespace engine {

WriterThread& WriterThread::Shared() {
    // Never destroyed: a store or folder closed during static destruction may still drain it.
    // A forked child has no copy of the parent's thread, so it gets a writer of its own.
    static std::mutex made;
    static WriterThread* shared = nullptr;
    static pid_t owner = 0;
    std::lock_guard lock(made);
    if (!shared || owner != ::getpid()) {
        shared = new WriterThread;
        owner = ::getpid();
    }
    return *shared;
}

WriterThread::~WriterThread() {
    {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return tasks.empty() && !running; });
        stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

void WriterThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
        if (!thread.joinable()) thread = std::thread(&WriterThread::Loop, this);
    }
    wake.notify_one();
}

void WriterThread::Drain() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return tasks.empty() && !running; });
}

bool WriterThread::IsCurrent() const {
    std::lock_guard lock(mutex);
    return thread.get_id() == std::this_thread::get_id();
}

bool WriterThread::Busy() const {
    std::lock_guard lock(mutex);
    return running || !tasks.empty();
}

void WriterThread::Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !tasks.empty(); });
        if (tasks.empty()) return;
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        running = true;
        lock.unlock();
        task();
        lock.lock();
        running = false;
        if (tasks.empty()) idle.notify_all();
    }
}

}  // namespace engine
