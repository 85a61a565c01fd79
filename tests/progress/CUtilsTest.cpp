// List helpers and action times.
#include <gtest/gtest.h>

#include "progress/CUtils.h"
#include "progress/SecurePrefs.h"
#include "tests/progress/PrefsFixture.h"

namespace {

double fakeNow = 0.0;
double FakeClock() {
    return fakeNow;
}

TEST(CUtilsLists, BuildListFromStringSkipsEmptyPieces) {
    using Strings = std::vector<std::string>;
    const std::pair<const char*, Strings> cases[] = {
        {"", {}}, {"|", {}}, {"a", {"a"}}, {"a|b", {"a", "b"}}, {"|a||b|", {"a", "b"}},
    };
    for (const auto& [text, list] : cases) {
        EXPECT_EQ(CUtils::BuildListFromString<std::string>(text), list) << text;
    }
    EXPECT_EQ(CUtils::BuildListFromString<int32_t>("3|7|12"), (std::vector<int32_t>{3, 7, 12}));
    EXPECT_EQ(CUtils::BuildListFromString<int32_t>("-1,2", ','), (std::vector<int32_t>{-1, 2}));
    EXPECT_TRUE(CUtils::BuildListFromString<int32_t>("3|seven").empty());
    EXPECT_FALSE(CUtils::TryBuildListFromString<int32_t>("3|99999999999").has_value());
}

TEST(CUtilsLists, BuildStringJoinsWithoutOuterSeparators) {
    EXPECT_EQ(CUtils::BuildStringFromList({}), "");
    EXPECT_EQ(CUtils::BuildStringFromList({"a"}), "a");
    EXPECT_EQ(CUtils::BuildStringFromList({"a", "", "b"}), "a||b");
    EXPECT_EQ(CUtils::BuildStringFromCollection(std::vector<int32_t>{3, 7, 12}), "3|7|12");
    EXPECT_EQ(CUtils::BuildStringFromCollection(std::vector<int32_t>{}), "");
}

using CUtilsActionTime = PrefsFixture;

TEST_F(CUtilsActionTime, RewardedVideoWaitsWholeSeconds) {
    CUtils::SetClock(&FakeClock);
    fakeNow = 1000.0;
    EXPECT_TRUE(CUtils::IsActionAvailable("rewarded_video", 30, true));
    EXPECT_FALSE(SecurePrefs::HasKey("rewarded_video_time"));
    EXPECT_EQ(CUtils::GetActionDeltaTime("rewarded_video"), 0.0);

    CUtils::SetActionTime("rewarded_video");
    EXPECT_EQ(Store().GetString("rewarded_video_time"), "1000");
    fakeNow = 1029.9;
    EXPECT_FALSE(CUtils::IsActionAvailable("rewarded_video", 30, true));
    EXPECT_NEAR(CUtils::GetActionDeltaTime("rewarded_video"), 29.9, 1e-9);
    fakeNow = 1030.0;
    EXPECT_TRUE(CUtils::IsActionAvailable("rewarded_video", 30, true));
}

TEST_F(CUtilsActionTime, NotAvailableFirstTimeStartsTheClock) {
    CUtils::SetClock(&FakeClock);
    fakeNow = 50.5;
    EXPECT_FALSE(CUtils::IsActionAvailable("rate", 10, false));
    EXPECT_EQ(CUtils::GetActionTime("rate"), 50.5);
    fakeNow = 60.5;
    EXPECT_TRUE(CUtils::IsActionAvailable("rate", 10, false));
}

TEST(CUtilsClock, TheSystemClockIsNearTheEpochSecondsOfToday) {
    CUtils::SetClock(nullptr);
    double now = CUtils::GetCurrentTime();
    EXPECT_GT(now, 1.7e9);  // after late 2023
    EXPECT_LT(now, 4.1e9);
}

}  // namespace
