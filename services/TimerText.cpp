/*
 * Counts a label up or down once a second and shows it as clock text. Run starts the counting
 * routine over, and a countdown reaching 0 stops itself and calls onCountDownComplete. SetTime
 * changes the value alone, so UpdateText must follow for it to show at once.
 */
#include "services/TimerText.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
std::string TwoParts(int a, int b) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", a, b);
    return buf;
}
}  // namespace

void TimerText::Start() {
    UpdateText();
    if (runOnStart) Run();
}

void TimerText::SetTime(int seconds) {
    timeValue = seconds;
}

std::string TimerText::Format(int seconds) const {
    if (seconds < 0) seconds = 0;
    int hours = seconds / 3600;
    int minutes = (seconds / 60) % 60;
    int secs = seconds % 60;
    // 3725 seconds read 01:02:05 here, 01:02 with hours and minutes only, and 02:05 without hours,
    // where whole hours are dropped.
    if (showHour && showMinute && showSecond) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, secs);
        return buf;
    }
    if (showHour && showMinute) return TwoParts(hours, minutes);
    return TwoParts(minutes, secs);
}

void TimerText::UpdateText() {
    if (auto* label = gameObject()->GetComponent<engine::Text>()) label->text = Format(timeValue);
}

void TimerText::Run() {
    // Two routines at once would count twice per second.
    StopAllRoutines();
    isRunning = true;
    StartRoutine(Count());
}

void TimerText::Stop() {
    StopAllRoutines();
    isRunning = false;
}

engine::Routine TimerText::Count() {
    while (isRunning) {
        if (!countUp && timeValue <= 0) {
            // Cleared before the callback, so the handler sees a stopped timer.
            isRunning = false;
            if (onCountDownComplete) onCountDownComplete();
            co_return;
        }
        co_await engine::Routine::Seconds(1.0f);
        timeValue += countUp ? 1 : -1;
        UpdateText();
    }
}
