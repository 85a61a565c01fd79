/*
 * Coroutines and delayed calls started on a component are driven by hand, one simulated frame at a
 * time, and the tests check what they recorded. StartRoutine runs a body up to its first wait
 * before it returns; the later parts run inside driver.Step. The bodies record into a local vector
 * or counter of the test through a reference, so that local has to outlive the last Step that can
 * resume them.
 */
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Routine;
using engine::Time;

namespace {
class Host : public engine::Component {};

class RoutineTest : public EngineTest {
  protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

// Records the frame at the start, after the timed wait and after one more frame, so the gaps
// between entries are the lengths of the two waits.
Routine Steps(std::vector<long>& frames, float seconds) {
    frames.push_back(Time::frameCount);
    co_await Routine::Seconds(seconds);
    frames.push_back(Time::frameCount);
    co_await Routine::NextFrame();
    frames.push_back(Time::frameCount);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-start");
    co_await Routine::NextFrame();
    log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent-start");
    co_await Child(log);
    log.push_back("parent-end");
}

Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await Routine::NextFrame();
    }
}
}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceThenWaitsGameSeconds) {
    std::vector<long> frames;
    host->StartRoutine(Steps(frames, 0.5f));
    ASSERT_EQ(frames, (std::vector<long>{0}));
    // 29/60 s is about 0.483 s, still short of 0.5, so the entry made during StartRoutine stays
    // the only one.
    driver.Step(29);
    EXPECT_EQ(frames.size(), 1u);
    driver.Step(1);  // 30 frames of 1/60 s make 0.5 s
    EXPECT_EQ(frames, (std::vector<long>{0, 30}));
    driver.Step(1);
    EXPECT_EQ(frames, (std::vector<long>{0, 30, 31}));
    EXPECT_EQ(host->RunningRoutines(), 0u);
}

TEST_F(RoutineTest, GameSecondsFollowTimeScaleRealSecondsDoNot) {
    std::vector<std::string> log;
    auto real = [](std::vector<std::string>& l) -> Routine {
        co_await Routine::RealSeconds(0.1f);
        l.push_back("real");
    };
    auto game = [](std::vector<std::string>& l) -> Routine {
        co_await Routine::Seconds(0.1f);
        l.push_back("game");
    };
    Time::timeScale = 0;
    host->StartRoutine(real(log));
    host->StartRoutine(game(log));
    // Twelve frames of 1/60 s come to 0.2 s, twice the real wait, while at scale 0 game time does
    // not move.
    driver.Step(12);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    Time::timeScale = 1;
    // 7/60 s is about 0.117 s, past 0.1 even if six added steps round to just below it.
    driver.Step(7);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, ZeroSecondsWaitsOneFrame) {
    std::vector<long> frames;
    host->StartRoutine(Steps(frames, 0));
    EXPECT_EQ(frames.size(), 1u);
    driver.Step();
    // A wait of 0 still suspends: the second entry comes in frame 1, and the third would need
    // another Step.
    EXPECT_EQ(frames, (std::vector<long>{0, 1}));
}

TEST_F(RoutineTest, AwaitedRoutineRunsAsChild) {
    std::vector<std::string> log;
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
    driver.Step();
    // One Step ends the child and resumes the parent; handing control back costs no extra frame.
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, EndOfFrameRunsInTheSameFrame) {
    std::vector<long> frames;
    auto r = [](std::vector<long>& f) -> Routine {
        co_await Routine::NextFrame();
        co_await Routine::EndOfFrame();
        f.push_back(Time::frameCount);
    };
    host->StartRoutine(r(frames));
    driver.Step();
    EXPECT_EQ(frames, (std::vector<long>{1}));
}

TEST_F(RoutineTest, RoutinesDieWithDisableAndDestroy) {
    int ticks = 0;
    host->StartRoutine(Forever(ticks));
    driver.Step(3);
    // One tick inside StartRoutine and one for each of the three steps.
    EXPECT_EQ(ticks, 4);
    host->SetEnabled(false);
    driver.Step(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(host->RunningRoutines(), 0u);
    // Enabling again revives nothing: the fifth tick below comes from the new routine's start
    // alone.
    host->SetEnabled(true);
    host->StartRoutine(Forever(ticks));
    GameObject::Destroy(host->gameObject());
    driver.Step(3);
    EXPECT_EQ(ticks, 5);
}

TEST_F(RoutineTest, StopAllFromInsideARoutine) {
    int ticks = 0;
    auto stopper = [](Host* h, int& t) -> Routine {
        co_await Routine::NextFrame();
        ++t;
        // The routine stops itself while its body is running: control still goes on to the next
        // co_await, and only the resume after it never comes.
        h->StopAllRoutines();
        co_await Routine::NextFrame();
        t += 100;  // never reached
    };
    host->StartRoutine(stopper(host, ticks));
    driver.Step(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(host->RunningRoutines(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunOnALaterFrameAndDieWithTheirComponent) {
    std::vector<std::string> log;
    host->Invoke("zero", 0, [&] { log.push_back("zero@" + std::to_string(Time::frameCount)); });
    host->Invoke("half", 0.5f, [&] { log.push_back("half@" + std::to_string(Time::frameCount)); });
    host->Invoke("cancelled", 0.1f, [&] { log.push_back("cancelled"); });
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(host->IsInvoking("half"));
    host->CancelInvoke("cancelled");
    // The cancelled call would have been due around frame 6, well within these 31 steps.
    driver.Step(31);
    EXPECT_EQ(log, (std::vector<std::string>{"zero@1", "half@30"}));
    EXPECT_FALSE(host->IsInvoking("half"));
    host->Invoke("late", 0.1f, [&] { log.push_back("late"); });
    GameObject::Destroy(host->gameObject());
    driver.Step(20);
    EXPECT_EQ(log.size(), 2u);
}
