/*
 * Checks that a scheduled task waits for game time, runs once and is tied to the component it was
 * scheduled on. Each test counts runs through a captured counter while the headless driver moves
 * time on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "ui/Timer.h"

namespace {
class Holder : public engine::Component {};
}  // namespace

class TimerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = engine::GameObject::Create("Holder");
        holder = obj->AddComponent<Holder>();
    }
    engine::GameObject* obj = nullptr;
    Holder* holder = nullptr;
};

TEST_F(TimerTest, ZeroDelayRunsOnTheNextFrameNeverInTheCall) {
    int runs = 0;
    Timer::Schedule(holder, 0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    driver.Step();
    EXPECT_EQ(runs, 1);
    driver.Step(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, RunsAfterItsDelayOfGameTime) {
    int runs = 0;
    Timer::Schedule(holder, 0.5f, [&] { ++runs; });
    driver.StepSeconds(0.45f);
    EXPECT_EQ(runs, 0);
    // The total is now 0.55 s, just past the 0.5 s delay.
    driver.StepSeconds(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, TaskDiesWithItsComponent) {
    int runs = 0;
    Timer::Schedule(holder, 0.1f, [&] { ++runs; });
    Timer::Schedule(holder, 0.1f, [&] { ++runs; });
    // Deactivating drops both waiting tasks for good: switching the object on again and waiting
    // three times the delay must not bring them back.
    obj->SetActive(false);
    driver.StepSeconds(0.3f);
    obj->SetActive(true);
    driver.StepSeconds(0.3f);
    EXPECT_EQ(runs, 0);

    // Scheduled on the active object again, so this part tests destruction alone.
    Timer::Schedule(holder, 0.1f, [&] { ++runs; });
    engine::GameObject::Destroy(obj);
    driver.StepSeconds(0.3f);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, NoComponentLogsAndDropsTheTask) {
    int runs = 0;
    Timer::Schedule(nullptr, 0, [&] { ++runs; });
    driver.Step();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(engine::Log::Contains("Timer.Schedule"));
}
