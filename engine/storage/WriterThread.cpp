/*
 * Passes tasks from posting threads to one loop through a mutex-guarded queue, with wake
 * announcing work or the stop and idle announcing that all work is done.
 */
#include "engine/storage/WriterThread.h"

namespace engine {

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
        // Created under the lock, so two first posts cannot both start a thread.
        if (!thread.joinable()) thread = std::thread(&WriterThread::Loop, this);
    }
    wake.notify_one();
}

void WriterThread::Drain() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return tasks.empty() && !running; });
}

bool WriterThread::Busy() const {
    std::lock_guard lock(mutex);
    return running || !tasks.empty();
}

void WriterThread::Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !tasks.empty(); });
        // Reached with an empty queue only when stopping.
        if (tasks.empty()) return;
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        // Covers a task already off the queue, so Drain and Busy still count it.
        running = true;
        lock.unlock();
        task();
        lock.lock();
        running = false;
        if (tasks.empty()) idle.notify_all();
    }
}

}  // namespace engine
