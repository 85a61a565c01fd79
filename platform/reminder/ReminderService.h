#pragma once

#include <memory>
#include <string>

namespace platform {

// A daily reminder that the platform itself delivers, with no server: a systemd user timer
// with a desktop notification on Linux, Periodic Background Sync in the installed web app.
// The application passes every name and text in. Turning it on may take a while (the browser
// asks the player); status() tells where it stands. Main thread only.
class ReminderService {
  public:
    // One reminder: a file-safe name ([a-z0-9-]), the notification's title, body and icon name,
    // and the local time of day it comes at (where the platform lets the time be chosen).
    struct Reminder {
        std::string name;
        std::string title;
        std::string body;
        std::string icon;
        int hour = 19;
        int minute = 0;
    };
    // Where the last change stands.
    enum class Status { Off, Pending, On, Failed };

    virtual ~ReminderService() = default;

    // Empty when this platform can remind; otherwise why not, as a short sentence.
    virtual std::string Unsupported() const = 0;
    // True when the reminder's time of day is the player's to choose.
    virtual bool TakesTime() const = 0;
    // Sets the reminder up, replacing one of the same name.
    virtual void Enable(const Reminder& reminder) = 0;
    // Takes the reminder of this name away (nothing when there is none).
    virtual void Disable(const std::string& name) = 0;
    // Where the last Enable or Disable stands.
    virtual Status status() const = 0;
    // Why the last change failed, as a short sentence (empty unless Failed).
    virtual std::string problem() const = 0;

    // The platform's own service: the systemd timer on Linux, Periodic Background Sync in the
    // browser, elsewhere one that says reminders are not offered.
    static std::unique_ptr<ReminderService> ForPlatform();
    // True for a name of 1 to 64 characters of a-z, 0-9 and '-'.
    static bool IsSafeName(const std::string& name);
};

}  // namespace platform
