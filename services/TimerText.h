#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

// A countdown (or count-up) label: while running it changes timeValue by one each second and
// redraws the text label on its object as hours, minutes and seconds ("{0:D2}:{1:D2}:{2:D2}"),
// hours and minutes, or minutes and seconds. Counting down, it calls onCountDownComplete and
// stops when timeValue reaches 0.
class TimerText : public engine::Component {
  public:
    // Count up instead of down.
    bool countUp = false;
    // Start running when the scene starts.
    bool runOnStart = false;
    // The value shown, in seconds.
    int timeValue = 0;
    // Which parts are shown (see the class comment).
    bool showHour = false;
    bool showMinute = true;
    bool showSecond = true;
    // Called when a countdown reaches 0.
    std::function<void()> onCountDownComplete;
    // True while counting.
    bool isRunning = false;

    // Sets the value shown.
    void SetTime(int seconds);
    // Starts counting (again) from the current value.
    void Run();
    // Stops counting.
    void Stop();
    // Redraws the label.
    void UpdateText();
    // The text for a value with the current parts.
    std::string Format(int seconds) const;

  protected:
    void Start() override;

  private:
    engine::Routine Count();
};
