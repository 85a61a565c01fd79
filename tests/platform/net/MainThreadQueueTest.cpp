/*
 * Checks that posted work waits for a later frame and for its delay, and runs on the main thread
 * whichever thread posted it. Driver steps run the queue.
 */
#include <atomic>
#include <thread>

#include "platform/net/MainThreadQueue.h"
#include "tests/platform/PlatformFixture.h"

using platform::MainThreadQueue;

class MainThreadQueueTest : public PlatformFixture {};

TEST_F(MainThreadQueueTest, AnswersComeInALaterFrameAfterTheirDelay) {
    int now = 0, later = 0;
    MainThreadQueue::Post([&] { ++now; });
    MainThreadQueue::Post([&] { ++later; }, 1.0);
    EXPECT_EQ(now, 0) << "an answer never runs inside the call that queued it";
    driver.Step();
    EXPECT_EQ(now, 1);
    // One frame and 0.9 seconds stay short of the 1.0 delay; 0.2 more pass it.
    driver.StepSeconds(0.9f);
    EXPECT_EQ(later, 0);
    driver.StepSeconds(0.2f);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(MainThreadQueue::Pending(), 0u);
}

TEST_F(MainThreadQueueTest, AnswersQueuedFromAnotherThreadRunOnTheMainThread) {
    std::thread::id ranOn;
    std::thread worker([&] { MainThreadQueue::Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining ensures the work is queued before the frame that should run it.
    worker.join();
    driver.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
