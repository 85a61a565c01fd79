/*
 * Switches the daily reminder through the platform's service and records the outcome in the
 * preferences. Toggle and StepHour send a request and set the waiting flag; Poll turns the
 * service's answer into the stored on/off state. Since an answer may take time, Poll has to be
 * called again until the status is no longer pending. Note words the current state for display.
 */
#include "progress/DailyReminder.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"

namespace {

std::unique_ptr<platform::ReminderService>& Held() {
    static std::unique_ptr<platform::ReminderService> service;
    return service;
}

// An Enable is waiting for the platform's answer.
bool waiting = false;

using Status = platform::ReminderService::Status;

}  // namespace

void DailyReminder::Use(std::unique_ptr<platform::ReminderService> service) {
    // The flag is cleared because a pending answer belonged to the service being replaced.
    Held() = std::move(service);
    waiting = false;
}

platform::ReminderService& DailyReminder::Service() {
    // The platform's service is made on first need, unless Use has supplied one before.
    if (!Held()) Held() = platform::ReminderService::ForPlatform();
    return *Held();
}

bool DailyReminder::Offered() {
    return Service().Unsupported().empty();
}

bool DailyReminder::TakesTime() {
    return Service().TakesTime();
}

bool DailyReminder::IsOn() {
    return Prefs::reminderOn.Get();
}

int DailyReminder::Hour() {
    const int hour = Prefs::reminderHour.Get();
    // A stored hour outside 0 to 23 reads as 19.
    return hour >= 0 && hour <= 23 ? hour : 19;
}

std::string DailyReminder::HourText(int hour) {
    char buffer[8];
    // The remainder of a negative number is negative in C++, so 24 is added before the second one:
    // -1 gives "23:00" and 25 gives "01:00".
    std::snprintf(buffer, sizeof buffer, "%02d:00", ((hour % 24) + 24) % 24);
    return buffer;
}

platform::ReminderService::Reminder DailyReminder::Make() {
    return {NAME, TITLE, BODY, ICON, Hour(), 0};
}

void DailyReminder::Store(bool on) {
    Prefs::reminderOn = on;
    SecurePrefs::Save();
}

void DailyReminder::Toggle() {
    platform::ReminderService& service = Service();
    // A second press while the answer is still pending withdraws the request instead of sending
    // another.
    if (IsOn() || waiting) {
        waiting = false;
        service.Disable(NAME);
        Store(false);
        return;
    }
    if (!service.Unsupported().empty()) return;
    service.Enable(Make());
    waiting = true;
    // Polling at once lets a service that has already answered take effect within this call.
    Poll();
}

void DailyReminder::StepHour(int steps) {
    // Wraps around midnight both ways: 23 and one step give 0, 0 and minus one step give 23.
    Prefs::reminderHour = ((Hour() + steps) % 24 + 24) % 24;
    SecurePrefs::Save();
    // A reminder already on is enabled again to carry the new hour; otherwise the hour is only
    // stored and Make picks it up at the next Enable.
    if (IsOn() && TakesTime()) {
        Service().Enable(Make());
        waiting = true;
        Poll();
    }
}

void DailyReminder::Poll() {
    if (!waiting) return;
    const Status status = Service().status();
    if (status == Status::Pending) return;
    waiting = false;
    // Any final answer but On stores the reminder as off, even when StepHour was only changing the
    // hour of one already on.
    Store(status == Status::On);
    if (status == Status::Failed) {
        engine::Log::Warning("reminder: not set: " + Service().problem());
    }
}

std::string DailyReminder::Note() {
    platform::ReminderService& service = Service();
    const std::string unsupported = service.Unsupported();
    if (!unsupported.empty()) return unsupported;
    const Status status = service.status();
    if (waiting && status == Status::Pending) return "Waiting for your answer...";
    if (status == Status::Failed && !IsOn()) return service.problem();
    if (IsOn()) {
        return service.TakesTime() ? "A gentle word every day at " + HourText(Hour()) + "."
                                   : "A gentle word about once a day.";
    }
    return service.TakesTime() ? "Off. A gentle word each day, if you like."
                               : "Off. A gentle word about once a day, if you like.";
}
