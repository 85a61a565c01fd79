/*
 * Checks how a timer turns seconds into text and how it counts down in stepped frames to a single
 * completion call.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/TimerText.h"
#include "tests/support/EngineTest.h"

class TimerTextTest : public EngineTest {};

TEST_F(TimerTextTest, FormatsByTheParts) {
    struct Case {
        bool h, m, s;
        int value;
        const char* text;
    };
    auto* timer = engine::GameObject::Create("T")->AddComponent<TimerText>();
    // 3725 is 1 × 3600 + 2 × 60 + 5. Hiding the seconds cuts them off without rounding, seconds
    // alone still get "00" for the minutes, and a negative value reads as zero.
    for (auto c : {Case{true, true, true, 3725, "01:02:05"}, Case{true, true, false, 3725, "01:02"},
                   Case{false, true, true, 125, "02:05"}, Case{false, false, true, 59, "00:59"},
                   Case{false, true, true, -4, "00:00"}}) {
        timer->showHour = c.h;
        timer->showMinute = c.m;
        timer->showSecond = c.s;
        EXPECT_EQ(timer->Format(c.value), c.text);
    }
}

TEST_F(TimerTextTest, CountsDownOncePerSecondAndCompletesAtZero) {
    auto* o = engine::GameObject::Create("T");
    auto* label = o->AddComponent<engine::Text>();
    auto* timer = o->AddComponent<TimerText>();
    int done = 0;
    timer->onCountDownComplete = [&] { ++done; };
    timer->SetTime(3);
    timer->Run();
    // Ticks fall at 1, 2 and 3 s. The checks sit at 1.05 s (2 left), 2.55 s (1 left, not done) and
    // 3.15 s (done).
    driver.StepSeconds(1.05f);
    EXPECT_EQ(label->text, "00:02");
    driver.StepSeconds(1.5f);
    EXPECT_EQ(done, 0);
    driver.StepSeconds(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(timer->isRunning);
    driver.StepSeconds(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(timer->timeValue, 0);
}
