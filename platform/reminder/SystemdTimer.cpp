/*
 * Keeps a daily reminder as a pair of systemd user units, and drives the user's manager through
 * systemctl. Enable checks support and the name, builds the unit texts, writes them, then has
 * systemd load and start the timer, undoing the files if a step fails. Disable goes the other way
 * and judges success by whether the unit files are gone. Both record their outcome in status_ and
 * problem_, which the accessors hand out. The programs, folders and runner come from one Setup, so
 * the same steps work against substitutes.
 */
#include "platform/reminder/SystemdTimer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/reminder/ProcessRunner.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A line of a unit's plain value (Description=): '%' doubled; nothing for a control character.
std::optional<std::string> PlainValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        // A line break would end the value and let the rest of the text be read as another unit
        // line. The cast matters where char is signed: the bytes of accented letters would be
        // negative there and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

// Writes text to a temporary file beside path, then renames it over path.
bool WriteFile(const fs::path& path, const std::string& text, std::string* problem) {
    // The temporary file sits in the same folder, so the rename stays on one file system and
    // replaces the old unit in one step.
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered text may fail only when it reaches the disk, so it is pushed out before the
        // stream is tested. The enclosing block then closes the file before the rename.
        out.flush();
        if (!out) {
            *problem = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        *problem = "cannot write " + path.string();
        return false;
    }
    return true;
}

// The first line of a program's output, for the player and the log.
std::string FirstLine(const std::string& text) {
    // Without a line break find gives npos, and substr then takes the whole text.
    std::string line = text.substr(0, text.find('\n'));
    if (line.size() > 160) line = line.substr(0, 160);
    return line;
}

std::string TwoDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

}  // namespace

SystemdTimer::SystemdTimer() : SystemdTimer(UserSetup()) {}

// An empty runner is replaced here, so later calls can use setup_.run without checking it.
SystemdTimer::SystemdTimer(Setup setup) : setup_(std::move(setup)) {
    if (!setup_.run) setup_.run = ProcessRunner::Run;
}

// Relative folders in the environment are ignored, and HOME serves only when XDG_CONFIG_HOME is
// unset or not absolute. What cannot be found stays empty, which Unsupported turns into a reason.
SystemdTimer::Setup SystemdTimer::UserSetup() {
    Setup s;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (config && config[0] == '/') {
        s.unitFolder = (fs::path(config) / "systemd" / "user").string();
    } else if (home && home[0] == '/') {
        s.unitFolder = (fs::path(home) / ".config" / "systemd" / "user").string();
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        s.managerFolder = (fs::path(runtime) / "systemd").string();
    }
    s.systemctl = ProcessRunner::Find("systemctl").value_or("");
    s.busctl = ProcessRunner::Find("busctl").value_or("");
    s.run = ProcessRunner::Run;
    return s;
}

// Tests go from the most basic need to the least, so the player hears of a lacking systemd before
// a lacking session or folder. Enable repeats this check itself, so callers need not ask first.
std::string SystemdTimer::Unsupported() const {
    if (setup_.systemctl.empty() || setup_.busctl.empty()) {
        return "Reminders need systemd, which this computer does not have.";
    }
    std::error_code ec;
    // The user's manager keeps its private socket here while it runs.
    if (setup_.managerFolder.empty() ||
        !fs::exists(fs::path(setup_.managerFolder) / "private", ec)) {
        return "Reminders need a systemd user session, and none is running.";
    }
    if (setup_.unitFolder.empty()) return "Reminders need a home folder.";
    return "";
}

// For example, the text 5% "off" becomes "5%% \"off\"" with its outer quotes. An empty text
// becomes a pair of quotes, so it still counts as one argument.
std::optional<std::string> SystemdTimer::QuoteWord(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
        if (c == '\\' || c == '"') out += '\\';
        out += c;
        if (c == '%' || c == '$') out += c;
    }
    return out + "\"";
}

std::optional<std::string> SystemdTimer::ServiceUnit(const Reminder& r, const std::string& busctl) {
    auto description = PlainValue(r.title);
    // After the method name comes the D-Bus signature, then one value per part of it: application
    // name, id of a notification to replace (0 for none), icon, summary, body, an empty list of
    // actions, an empty map of hints, and -1 to leave the display time to the desktop. The two
    // array values are their element counts, so the order and number of words must match the
    // signature.
    std::vector<std::string> words = {busctl,
                                      "--user",
                                      "call",
                                      "org.freedesktop.Notifications",
                                      "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications",
                                      "Notify",
                                      "susssasa{sv}i",
                                      r.title,
                                      "0",
                                      r.icon,
                                      r.title,
                                      r.body,
                                      "0",
                                      "0",
                                      "-1"};
    std::string command;
    for (const std::string& w : words) {
        auto quoted = QuoteWord(w);
        // One unusable word rejects the whole unit, so no half-built command is written. A title
        // that fails as a description is caught here too.
        if (!quoted || !description) return std::nullopt;
        command += (command.empty() ? "" : " ") + *quoted;
    }
    return "[Unit]\nDescription=" + *description + ": the daily reminder\n\n[Service]\n"
           "Type=oneshot\nExecStart=" + command + "\n";
}

std::string SystemdTimer::TimerUnit(const Reminder& r) {
    // Hour and minute fall back separately: 25:30 becomes 19:30, and 7:75 becomes 07:00. The
    // calendar line needs two digits, so 7:05 is written as 07:05:00.
    const int hour = r.hour < 0 || r.hour > 23 ? 19 : r.hour;
    const int minute = r.minute < 0 || r.minute > 59 ? 0 : r.minute;
    // WantedBy is what makes "enable" link the timer into timers.target.wants, the link
    // RemoveFiles deletes. AccuracySec lets systemd start it up to a minute late.
    return "[Unit]\nDescription=" + PlainValue(r.title).value_or("Daily reminder") +
           ": the daily reminder's time\n\n[Timer]\nOnCalendar=*-*-* " + TwoDigits(hour) + ":" +
           TwoDigits(minute) + ":00\nAccuracySec=1min\n\n[Install]\nWantedBy=timers.target\n";
}

bool SystemdTimer::Systemctl(const std::vector<std::string>& args, std::string* output) const {
    std::vector<std::string> argv = {setup_.systemctl, "--user"};
    argv.insert(argv.end(), args.begin(), args.end());
    return setup_.run(argv, output);
}

// Errors are ignored because a file may rightly be absent, as after a half-finished Enable. The
// link is removed by hand as well, for the case where systemctl could not do it.
void SystemdTimer::RemoveFiles(const std::string& name) const {
    std::error_code ec;
    const fs::path folder(setup_.unitFolder);
    fs::remove(folder / (name + ".service"), ec);
    fs::remove(folder / (name + ".timer"), ec);
    fs::remove(folder / "timers.target.wants" / (name + ".timer"), ec);
}

void SystemdTimer::Enable(const Reminder& reminder) {
    problem_.clear();
    const std::string why = Unsupported();
    auto fail = [this](const std::string& text) {
        status_ = Status::Failed;
        problem_ = text;
        engine::Log::Warning("reminder: " + text);
    };
    if (!why.empty()) return fail(why);
    if (!IsSafeName(reminder.name)) return fail("the reminder's name is not a plain unit name");
    // Both texts are checked before the disk is touched, so a refused reminder leaves an existing
    // one of the same name as it was.
    auto service = ServiceUnit(reminder, setup_.busctl);
    if (!service) return fail("the reminder's texts cannot go into a unit");
    std::error_code ec;
    const fs::path folder(setup_.unitFolder);
    fs::create_directories(folder, ec);
    std::string problem;
    // The steps stop at the first failure. WriteFile fills in problem, so an empty one means the
    // folder could not be made.
    if (ec || !WriteFile(folder / (reminder.name + ".service"), *service, &problem) ||
        !WriteFile(folder / (reminder.name + ".timer"), TimerUnit(reminder), &problem)) {
        RemoveFiles(reminder.name);
        return fail(problem.empty() ? "cannot make " + folder.string() : problem);
    }
    std::string output;
    // The manager must reread its unit files before it can enable a new one. With --now the timer
    // also starts at once instead of at the next login.
    if (!Systemctl({"daemon-reload"}, &output) ||
        !Systemctl({"enable", "--now", reminder.name + ".timer"}, &output)) {
        RemoveFiles(reminder.name);
        // The reload after the rollback makes systemd forget the removed units. Its output goes to
        // a separate string, so the message below still quotes the failure that caused the
        // rollback.
        std::string ignored;
        Systemctl({"daemon-reload"}, &ignored);
        return fail("systemd did not take the reminder (" + FirstLine(output) + ")");
    }
    status_ = Status::On;
    engine::Log::Info("reminder: " + reminder.name + ".timer set for " + TwoDigits(reminder.hour) +
                      ":" + TwoDigits(reminder.minute) + " every day");
}

void SystemdTimer::Disable(const std::string& name) {
    problem_.clear();
    // Enable never accepts such a name, so there is no reminder to take away and the result is
    // simply Off.
    if (!IsSafeName(name) || setup_.unitFolder.empty()) {
        status_ = Status::Off;
        return;
    }
    std::string output;
    // A manager that is not running leaves nothing to stop; the files go either way.
    if (!setup_.systemctl.empty()) Systemctl({"disable", "--now", name + ".timer"}, &output);
    // The files go only after systemctl has had the chance to stop the timer and unlink it; the
    // reload that follows drops the units from the manager's memory.
    RemoveFiles(name);
    if (!setup_.systemctl.empty()) Systemctl({"daemon-reload"}, &output);
    // The results of systemctl were not checked, so the files left on disk decide: if either unit
    // remains, the reminder is reported as Failed.
    std::error_code ec;
    const fs::path folder(setup_.unitFolder);
    if (fs::exists(folder / (name + ".timer"), ec) || fs::exists(folder / (name + ".service"), ec)) {
        status_ = Status::Failed;
        problem_ = "cannot remove the reminder's files from " + folder.string();
        engine::Log::Warning("reminder: " + problem_);
        return;
    }
    status_ = Status::Off;
}

}  // namespace platform
