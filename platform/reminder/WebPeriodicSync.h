#pragma once

#include <string>

#include "platform/reminder/ReminderService.h"

namespace platform {

// The web app's daily reminder: the page's glue (Module.appReminder*) asks the player to allow
// notifications and registers a Periodic Background Sync with the service worker, whose
// handler shows the notification about once a day while the app is installed. The browser
// chooses the time, so none is taken. Where the browser has no Periodic Background Sync,
// Unsupported says so and nothing is asked. Outside the browser this reports it unsupported.
class WebPeriodicSync : public ReminderService {
  public:
    std::string Unsupported() const override;
    bool TakesTime() const override { return false; }
    void Enable(const Reminder& reminder) override;
    void Disable(const std::string& name) override;
    Status status() const override;
    std::string problem() const override;
};

}  // namespace platform
