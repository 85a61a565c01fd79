/*
 * Chooses the reminder service at compile time and holds the name check that the implementations
 * share. The fallback class is compiled only where neither the systemd nor the browser service
 * applies, and there turning a reminder on leaves the status at Off.
 */
#include "platform/reminder/ReminderService.h"

#include "platform/reminder/SystemdTimer.h"
#include "platform/reminder/WebPeriodicSync.h"

namespace platform {

#if !defined(__EMSCRIPTEN__) && !(defined(__linux__) && !defined(__ANDROID__))
namespace {

// Where the platform offers no reminder of its own.
class NoReminder : public ReminderService {
  public:
    std::string Unsupported() const override { return "Reminders are not offered here."; }
    bool TakesTime() const override { return false; }
    void Enable(const Reminder&) override {}
    void Disable(const std::string&) override {}
    Status status() const override { return Status::Off; }
    std::string problem() const override { return ""; }
};

}  // namespace
#endif

std::unique_ptr<ReminderService> ReminderService::ForPlatform() {
#if defined(__EMSCRIPTEN__)
    return std::make_unique<WebPeriodicSync>();
#elif defined(__linux__) && !defined(__ANDROID__)
    return std::make_unique<SystemdTimer>();
#else
    return std::make_unique<NoReminder>();
#endif
}

// Names become file names and a line of a message, so slashes, dots, spaces and line breaks are
// refused: "daily-1" passes, "Daily" and "a/b" do not.
bool ReminderService::IsSafeName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    }
    return true;
}

}  // namespace platform
