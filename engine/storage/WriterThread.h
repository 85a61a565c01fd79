#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One helper thread that runs storage tasks (commits, file writes) one at a time in the order
// they were posted, so the thread that posts them never waits on the disk. The thread starts
// with the first task; Drain waits for every task posted so far; the destructor drains and
// joins. Tasks must not post to the same writer.
class WriterThread {
  public:
    WriterThread() = default;
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;
    ~WriterThread();

    // Runs the task on the writer thread after every task posted before it.
    void Post(std::function<void()> task);
    // Returns once every task posted so far has run.
    void Drain();
    // True while a posted task has not finished.
    bool Busy() const;

  private:
    void Loop();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    bool running = false;  // a task is running now
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
