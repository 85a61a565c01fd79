/*
 * Replays starts of a day action at chosen local times and checks which of them fire. StartAt sets
 * the clock, creates a new action, runs a frame and removes it again, so the day number stored in
 * Prefs is what links one start to the next.
 */
#include "engine/core/GameObject.h"
#include "progress/Prefs.h"
#include "services/DayAction.h"
#include "tests/services/ServicesFixture.h"

// A day action started as its scene would start it, at the fixture's clock.
class DayActionTest : public ServicesFixture {
  protected:
    // Starts a fresh action at a local time (seconds since 1970) and tells whether it fired.
    bool StartAt(double localSeconds, int interval = 1) {
        clock = localSeconds;
        auto* action = engine::GameObject::Create("Daily")->AddComponent<DayAction>();
        action->actionName = "daily_reward";
        action->dayInterval = interval;
        bool fired = false;
        action->onActionReached.Add([&] { fired = true; });
        driver.Step();
        // The listener refers to a local variable, so the action is removed, with a frame to
        // complete it, before the method returns.
        engine::GameObject::Destroy(action->gameObject());
        driver.Step();
        return fired;
    }
    static constexpr double DAY = 86400;
};

TEST_F(DayActionTest, FiresOnTheFirstStartOfEachLocalDayOnly) {
    const double day = 20000 * DAY;
    EXPECT_TRUE(StartAt(day + 10 * 3600)) << "nothing stored: fires on the first start";
    // This is the last second of day 20000, 86399 s after its midnight.
    EXPECT_FALSE(StartAt(day + 23 * 3600 + 3599));
    EXPECT_TRUE(StartAt(day + DAY + 1)) << "just after local midnight";
    EXPECT_FALSE(StartAt(day + DAY + 2));
    EXPECT_EQ(Prefs::GetDayAction("daily_reward"), 20001);
}

TEST_F(DayActionTest, ClockSetBackWaitsUntilTheStoredDayHasPassed) {
    const double day = 20000 * DAY;
    EXPECT_TRUE(StartAt(day + 5 * DAY));
    // Day 20005 is stored by now, so day 20002 and a second start on 20005 stay silent until
    // 20006.
    EXPECT_FALSE(StartAt(day + 2 * DAY));
    EXPECT_FALSE(StartAt(day + 5 * DAY + 100));
    EXPECT_TRUE(StartAt(day + 6 * DAY));
}

TEST_F(DayActionTest, LongerIntervalsCountWholeDays) {
    const double day = 20000 * DAY;
    EXPECT_TRUE(StartAt(day, 3));
    // That is 252800 s, about 2.9 days, but just 2 whole days, which is short of 3.
    EXPECT_FALSE(StartAt(day + 2 * DAY + 80000, 3));
    EXPECT_TRUE(StartAt(day + 3 * DAY, 3));
}
