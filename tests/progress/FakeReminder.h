#pragma once

#include <string>
#include <vector>

#include "platform/reminder/ReminderService.h"

// A reminder service that records what it was asked and answers as the test sets: at once,
// later (Pending until the test answers), or with a failure; or not offered at all.
class FakeReminder : public platform::ReminderService {
  public:
    std::string unsupported;
    bool takesTime = true;
    // The status an Enable comes to.
    Status answer = Status::On;
    std::vector<Reminder> enabled;
    std::vector<std::string> disabled;
    Status now = Status::Off;

    std::string Unsupported() const override { return unsupported; }
    bool TakesTime() const override { return takesTime; }
    void Enable(const Reminder& r) override {
        enabled.push_back(r);
        now = answer;
    }
    void Disable(const std::string& name) override {
        disabled.push_back(name);
        now = Status::Off;
    }
    Status status() const override { return now; }
    std::string problem() const override { return now == Status::Failed ? "it said no" : ""; }
};
