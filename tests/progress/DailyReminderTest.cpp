// The daily reminder's choice: asked of the platform, stored as it comes out, moved by the hour.
#include "progress/DailyReminder.h"

#include <gtest/gtest.h>

#include "progress/Prefs.h"
#include "tests/progress/FakeReminder.h"
#include "tests/progress/PrefsFixture.h"

namespace {

using Status = platform::ReminderService::Status;

// Runs DailyReminder against a FakeReminder, which records the requests it gets and gives the
// answers a test sets on it.
class DailyReminderTest : public PrefsFixture {
  protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        auto owned = std::make_unique<FakeReminder>();
        // The pointer is taken before the move, because owned is empty afterwards.
        fake = owned.get();
        DailyReminder::Use(std::move(owned));
    }
    void TearDown() override {
        // Takes the fake out of DailyReminder before the base fixture goes, so none of it carries
        // over into the next test; the fake pointer must not be used after this.
        DailyReminder::Use(nullptr);
        PrefsFixture::TearDown();
    }
    FakeReminder* fake = nullptr;
};

TEST_F(DailyReminderTest, OnAndOffAsThePlatformAnswers) {
    struct Case {
        const char* what;
        Status answer;
        bool stored;
        const char* note;
    };
    const Case cases[] = {
        {"set at once", Status::On, true, "every day at 19:00"},
        {"refused", Status::Failed, false, "it said no"},
    };
    // Both cases share one store, so each must end with the reminder off for the next Toggle to
    // mean turning it on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake->answer = c.answer;
        DailyReminder::Toggle();
        EXPECT_EQ(DailyReminder::IsOn(), c.stored);
        EXPECT_EQ(Prefs::reminderOn.Get(), c.stored);
        EXPECT_NE(DailyReminder::Note().find(c.note), std::string::npos) << DailyReminder::Note();
        ASSERT_FALSE(fake->enabled.empty());
        EXPECT_EQ(fake->enabled.back().name, DailyReminder::NAME);
        // No hour has been stored yet, so 19 is the default.
        EXPECT_EQ(fake->enabled.back().hour, 19);
        if (c.stored) {
            DailyReminder::Toggle();
            EXPECT_FALSE(DailyReminder::IsOn());
            EXPECT_EQ(fake->disabled.back(), DailyReminder::NAME);
        }
    }
}

TEST_F(DailyReminderTest, ALaterAnswerIsStoredWhenItComes) {
    // The browser asks the player first.
    fake->answer = Status::Pending;
    fake->takesTime = false;
    DailyReminder::Toggle();
    EXPECT_FALSE(DailyReminder::IsOn());
    EXPECT_NE(DailyReminder::Note().find("Waiting"), std::string::npos);
    // The platform has not decided yet, so this poll must leave the choice off; only the one after
    // the answer turns to On may store it.
    DailyReminder::Poll();
    EXPECT_FALSE(DailyReminder::IsOn());
    fake->now = Status::On;
    DailyReminder::Poll();
    EXPECT_TRUE(DailyReminder::IsOn());
    EXPECT_EQ(DailyReminder::Note(), "A gentle word about once a day.");
    // Turned off while still asking: it stays off whatever comes after.
    DailyReminder::Toggle();
    // The Toggle above switched the reminder off. The next one asks again and the one after
    // withdraws that request, so the On that follows has nothing left to confirm.
    fake->answer = Status::Pending;
    DailyReminder::Toggle();
    DailyReminder::Toggle();
    fake->now = Status::On;
    DailyReminder::Poll();
    EXPECT_FALSE(DailyReminder::IsOn());
}

// Hours wrap in both directions: 19 + 5 gives 0, 0 - 1 gives 23, and 23 - 3 gives 20.
TEST_F(DailyReminderTest, TheHourWrapsAndAReminderThatIsOnMovesWithIt) {
    DailyReminder::StepHour(5);   // 19 + 5: midnight
    EXPECT_EQ(DailyReminder::Hour(), 0);
    EXPECT_TRUE(fake->enabled.empty()) << "an off reminder is not set up by its hour";
    DailyReminder::StepHour(-1);
    EXPECT_EQ(DailyReminder::HourText(DailyReminder::Hour()), "23:00");
    DailyReminder::Toggle();
    DailyReminder::StepHour(-3);
    // One request came from the Toggle at 23 and one from the step to 20: moving a reminder that
    // is on sends the platform a new request under the new hour.
    ASSERT_EQ(fake->enabled.size(), 2u);
    EXPECT_EQ(fake->enabled.back().hour, 20);
    EXPECT_TRUE(DailyReminder::IsOn());
    // A stored hour out of the day reads as the evening.
    Prefs::reminderHour = 40;
    // The fallback is the default hour, not a wrapped one: 40 wrapped round the day would give 16.
    EXPECT_EQ(DailyReminder::Hour(), 19);
}

// With a reason set in unsupported, Toggle must stop before it reaches the platform, and the
// player reads that reason unchanged as the note.
TEST_F(DailyReminderTest, WhereThePlatformCannotRemindNothingIsAsked) {
    fake->unsupported = "Reminders need a systemd user session, and none is running.";
    EXPECT_FALSE(DailyReminder::Offered());
    DailyReminder::Toggle();
    EXPECT_TRUE(fake->enabled.empty());
    EXPECT_FALSE(DailyReminder::IsOn());
    EXPECT_EQ(DailyReminder::Note(), fake->unsupported);
}

}  // namespace
