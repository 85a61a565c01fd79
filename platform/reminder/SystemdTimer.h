#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/reminder/ReminderService.h"

namespace platform {

// The desktop's daily reminder: a systemd user timer and the oneshot service it starts, which
// sends a freedesktop notification over D-Bus with busctl (part of systemd; no notification
// library needed). Turning it on writes NAME.service and NAME.timer into the user's unit folder
// (each to a temporary file renamed over the old), then runs `systemctl --user daemon-reload`
// and `systemctl --user enable --now NAME.timer`; if systemd refuses, the files are taken away
// again and the reason kept. Turning it off disables the timer and removes both files and the
// timer's link. Programs run by their argument lists (ProcessRunner), never through a shell;
// the texts written into the units are quoted and escaped as systemd reads them.
class SystemdTimer : public ReminderService {
  public:
    // Runs a program by its argument list; true when it succeeded, its output in *output.
    using Runner = std::function<bool(const std::vector<std::string>&, std::string*)>;
    // Where the timer lives and how it reaches systemd (tests pass their own).
    struct Setup {
        // The user's unit folder ($XDG_CONFIG_HOME/systemd/user, or ~/.config/systemd/user).
        std::string unitFolder;
        // The running user manager's folder ($XDG_RUNTIME_DIR/systemd); empty when none.
        std::string managerFolder;
        // The absolute paths of systemctl and busctl (empty when not found).
        std::string systemctl;
        std::string busctl;
        Runner run;
    };

    // The user's own setup: the folders from the environment, the programs from PATH.
    SystemdTimer();
    explicit SystemdTimer(Setup setup);

    std::string Unsupported() const override;
    bool TakesTime() const override { return true; }
    void Enable(const Reminder& reminder) override;
    void Disable(const std::string& name) override;
    Status status() const override { return status_; }
    std::string problem() const override { return problem_; }

    // One word of a unit's command line as systemd reads it: in double quotes, with '\' and '"'
    // escaped, '%' doubled (no specifier) and '$' doubled (no variable); nothing for a text
    // holding a control character.
    static std::optional<std::string> QuoteWord(const std::string& text);
    // The service unit that sends the notification (nothing when a text cannot be written).
    static std::optional<std::string> ServiceUnit(const Reminder& reminder,
                                                  const std::string& busctl);
    // The timer unit: every day at the reminder's local time.
    static std::string TimerUnit(const Reminder& reminder);
    // The user's setup, found from the environment and PATH.
    static Setup UserSetup();

  private:
    bool Systemctl(const std::vector<std::string>& args, std::string* output) const;
    void RemoveFiles(const std::string& name) const;

    Setup setup_;
    Status status_ = Status::Off;
    std::string problem_;
};

}  // namespace platform
