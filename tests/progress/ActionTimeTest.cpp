// Action times and the wall clock.
#include <gtest/gtest.h>

#include "progress/ActionTime.h"
#include "progress/SecurePrefs.h"
#include "tests/progress/PrefsFixture.h"

namespace {

// The clock hook takes a plain function, so the time it returns is kept here. The value carries
// over from test to test, so a test sets it before its first question.
double fakeNow = 0.0;
double FakeClock() {
    return fakeNow;
}

using ActionTimeTest = PrefsFixture;

TEST_F(ActionTimeTest, RewardedVideoWaitsWholeSeconds) {
    ActionTime::SetClock(&FakeClock);
    fakeNow = 1000.0;
    // With no stored time the third argument is the answer, and a true one stores nothing.
    EXPECT_TRUE(ActionTime::IsActionAvailable("rewarded_video", 30, true));
    EXPECT_FALSE(SecurePrefs::HasKey("rewarded_video_time"));
    EXPECT_EQ(ActionTime::GetActionDeltaTime("rewarded_video"), 0.0);

    ActionTime::SetActionTime("rewarded_video");
    EXPECT_EQ(Store().GetString("rewarded_video_time"), "1000");
    fakeNow = 1029.9;
    // At 1029.9 only 29.9 of the 30 seconds have passed; at 1030.0 exactly 30 have, which is
    // enough.
    EXPECT_FALSE(ActionTime::IsActionAvailable("rewarded_video", 30, true));
    EXPECT_NEAR(ActionTime::GetActionDeltaTime("rewarded_video"), 29.9, 1e-9);
    fakeNow = 1030.0;
    EXPECT_TRUE(ActionTime::IsActionAvailable("rewarded_video", 30, true));
}

TEST_F(ActionTimeTest, NotAvailableFirstTimeStartsTheClock) {
    ActionTime::SetClock(&FakeClock);
    fakeNow = 50.5;
    // A false third argument makes the first question store the current time, 50.5, so the 10
    // seconds end at 60.5.
    EXPECT_FALSE(ActionTime::IsActionAvailable("rate", 10, false));
    EXPECT_EQ(ActionTime::GetActionTime("rate"), 50.5);
    fakeNow = 60.5;
    EXPECT_TRUE(ActionTime::IsActionAvailable("rate", 10, false));
}

TEST(ActionTimeClock, TheSystemClockIsNearTheEpochSecondsOfToday) {
    ActionTime::SetClock(nullptr);
    double now = ActionTime::GetCurrentTime();
    // The bounds also catch a wrong unit: a count in milliseconds would be far above the upper
    // one.
    EXPECT_GT(now, 1.7e9);  // after late 2023
    EXPECT_LT(now, 4.1e9);
}

}  // namespace
