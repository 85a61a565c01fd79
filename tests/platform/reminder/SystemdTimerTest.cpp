// The desktop reminder: the units it writes, the systemctl calls it makes, and what is left on
// disk when systemd refuses or the player turns it off. systemctl is a recording fake; the
// units go to a temporary folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/reminder/SystemdTimer.h"

namespace {

namespace fs = std::filesystem;
using platform::ReminderService;
using platform::SystemdTimer;

// A file that cannot be opened reads as an empty string, so a later search in the result finds
// nothing and the expectation fails, with no exception thrown.
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test its own temporary folder and a timer whose paths lie inside it. Timers made in
// the same test share the one call list, in the order the calls were made.
class SystemdTimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array; dir is
        // taken from it afterwards, once it holds the real name.
        char pattern[] = "/tmp/velmora-timer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::create_directories(dir / "run" / "systemd");
        // The presence of this file stands for a running user manager; the case "no user manager"
        // below removes it. The units folder is deliberately not created here, so Enable has to
        // make it.
        std::ofstream(dir / "run" / "systemd" / "private") << "";
    }
    void TearDown() override { fs::remove_all(dir); }

    // A timer whose systemctl records its calls and fails the call holding `refuse`.
    SystemdTimer Timer(std::string refuse = "") {
        SystemdTimer::Setup s;
        s.unitFolder = (dir / "units").string();
        s.managerFolder = (dir / "run" / "systemd").string();
        s.systemctl = "/usr/bin/systemctl";
        // The space in the path shows whether the unit file quotes the program as one word.
        s.busctl = "/opt/my tools/busctl";
        // The refusal text is copied because the parameter is gone once Timer returns, while the
        // fixture is held by pointer and must outlive the timer.
        s.run = [this, refuse](const std::vector<std::string>& argv, std::string* out) {
            std::string line;
            // Arguments are joined by single spaces, so the record does not show where one
            // argument ends if it holds a space itself.
            for (const auto& a : argv) line += (line.empty() ? "" : " ") + a;
            // Recorded before the refusal is decided, so a refused call appears in the list too.
            calls.push_back(line);
            // An empty text is found in every string, so without the first check the default would
            // refuse all calls. The match is on the whole line: "enable" hits the enable call but
            // not "disable" or "daemon-reload".
            if (!refuse.empty() && line.find(refuse) != std::string::npos) {
                *out = "Failed to enable unit: Unit file is masked.\nmore";
                return false;
            }
            return true;
        };
        return SystemdTimer(s);
    }
    ReminderService::Reminder Sample() { return {"game-reminder", "Game", "Come back 100%", "game", 7, 30}; }
    bool Has(const std::string& file) { return fs::exists(dir / "units" / file); }

    fs::path dir;
    std::vector<std::string> calls;
};

// Quotes and backslashes gain a backslash, while % and $ are doubled because systemd expands both:
// "100% sure" becomes "100%% sure". Semicolons and backticks stay as they are inside the quotes.
TEST(SystemdTimerWords, TextsAreQuotedAsSystemdReadsThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "\"plain\""},
        {"two words", "\"two words\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"100% sure", "\"100%% sure\""},
        {"$HOME and ${PATH}", "\"$$HOME and $${PATH}\""},
        {"; rm -rf ~ `x` $(y)", "\"; rm -rf ~ `x` $$(y)\""},
        {"", "\"\""},
    };
    for (const auto& [text, quoted] : cases) {
        // A refused text turns into "(none)", which equals no expected value, so the case fails
        // with its text printed.
        EXPECT_EQ(SystemdTimer::QuoteWord(text).value_or("(none)"), quoted) << text;
    }
    // A line break would start another setting of the unit.
    EXPECT_FALSE(SystemdTimer::QuoteWord("line\nExecStartPre=/bin/evil").has_value());
    EXPECT_FALSE(SystemdTimer::QuoteWord("tab\there").has_value());
}

TEST(SystemdTimerWords, UnitsHoldTheTimeAndTheNotificationCall) {
    ReminderService::Reminder r{"game-reminder", "Game", "Today's verse", "game.icon", 7, 5};
    const std::string timer = SystemdTimer::TimerUnit(r);
    // Hour 7 and minute 5 are padded to two digits. The line breaks on both sides make the search
    // match a whole line, not part of a longer one.
    EXPECT_NE(timer.find("\nOnCalendar=*-*-* 07:05:00\n"), std::string::npos) << timer;
    EXPECT_NE(timer.find("\nWantedBy=timers.target\n"), std::string::npos) << timer;
    const std::string service = SystemdTimer::ServiceUnit(r, "/usr/bin/busctl").value_or("");
    EXPECT_NE(service.find("\nType=oneshot\n"), std::string::npos) << service;
    // The signature susssasa{sv}i is matched by eight values: application name, id 0 to replace
    // nothing, icon, title, body, an array of 0 actions, a map of 0 hints, and -1, which leaves
    // the display time to the notification server.
    EXPECT_NE(service.find("\nExecStart=\"/usr/bin/busctl\" \"--user\" \"call\" "
                           "\"org.freedesktop.Notifications\" \"/org/freedesktop/Notifications\" "
                           "\"org.freedesktop.Notifications\" \"Notify\" \"susssasa{sv}i\" \"Game\" "
                           "\"0\" \"game.icon\" \"Game\" \"Today's verse\" \"0\" \"0\" \"-1\"\n"),
              std::string::npos)
        << service;
    // A text that cannot be written makes no unit at all.
    r.body = "two\nlines";
    EXPECT_FALSE(SystemdTimer::ServiceUnit(r, "/usr/bin/busctl").has_value());
    // An hour out of the day falls back to the evening.
    r.hour = 31;
    // Hour 31 becomes 19, while the valid minute 5 is kept.
    EXPECT_NE(SystemdTimer::TimerUnit(r).find("OnCalendar=*-*-* 19:05:00"), std::string::npos);
}

TEST_F(SystemdTimerTest, TurningOnWritesBothUnitsThenStartsTheTimer) {
    SystemdTimer timer = Timer();
    EXPECT_EQ(timer.Unsupported(), "");
    timer.Enable(Sample());
    EXPECT_EQ(timer.status(), ReminderService::Status::On) << timer.problem();
    // Comparing the whole list fixes the number and order of calls: the reload comes first so that
    // the manager has read the new units before one is enabled.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "/usr/bin/systemctl --user daemon-reload",
                         "/usr/bin/systemctl --user enable --now game-reminder.timer"}));
    EXPECT_NE(Read(dir / "units" / "game-reminder.timer").find("OnCalendar=*-*-* 07:30:00"),
              std::string::npos);
    const std::string service = Read(dir / "units" / "game-reminder.service");
    EXPECT_NE(service.find("ExecStart=\"/opt/my tools/busctl\""), std::string::npos) << service;
    EXPECT_NE(service.find("\"Come back 100%%\""), std::string::npos) << service;
    EXPECT_FALSE(Has("game-reminder.timer.tmp"));
    // A new hour replaces the old.
    auto later = Sample();
    later.hour = 21;
    // Enabling again without a Disable in between overwrites the unit; the minute stays 30, so the
    // time reads 21:30:00.
    timer.Enable(later);
    EXPECT_NE(Read(dir / "units" / "game-reminder.timer").find("OnCalendar=*-*-* 21:30:00"),
              std::string::npos);
}

TEST_F(SystemdTimerTest, ARefusalTakesTheFilesAwayAndSaysWhy) {
    // The first reload succeeds and the enable call is refused, by which time both unit files are
    // on disk.
    SystemdTimer timer = Timer("enable");
    timer.Enable(Sample());
    EXPECT_EQ(timer.status(), ReminderService::Status::Failed);
    EXPECT_NE(timer.problem().find("Unit file is masked."), std::string::npos) << timer.problem();
    EXPECT_EQ(timer.problem().find("more"), std::string::npos) << "one line of systemctl's output";
    EXPECT_FALSE(Has("game-reminder.timer"));
    EXPECT_FALSE(Has("game-reminder.service"));
    // The last call is a reload made after the refused enable, so the manager also drops the units
    // whose files were removed.
    EXPECT_EQ(calls.back(), "/usr/bin/systemctl --user daemon-reload");
}

TEST_F(SystemdTimerTest, TurningOffStopsTheTimerAndRemovesItsFiles) {
    SystemdTimer timer = Timer();
    timer.Enable(Sample());
    // The fake systemctl creates no links, so the one a real enable would leave in
    // timers.target.wants is made by hand.
    fs::create_directories(dir / "units" / "timers.target.wants");
    fs::create_symlink(dir / "units" / "game-reminder.timer",
                       dir / "units" / "timers.target.wants" / "game-reminder.timer");
    // Drops the calls of Enable, so the comparison below sees those of Disable alone.
    calls.clear();
    timer.Disable("game-reminder");
    EXPECT_EQ(timer.status(), ReminderService::Status::Off);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "/usr/bin/systemctl --user disable --now game-reminder.timer",
                         "/usr/bin/systemctl --user daemon-reload"}));
    EXPECT_FALSE(Has("game-reminder.timer"));
    EXPECT_FALSE(Has("game-reminder.service"));
    // is_symlink looks at the link itself. exists would follow it, and with the timer file gone it
    // would report false even for a leftover link.
    EXPECT_FALSE(fs::is_symlink(dir / "units" / "timers.target.wants" / "game-reminder.timer"));
    // Turning off what systemd no longer knows still clears the files.
    SystemdTimer refusing = Timer("disable");
    // "disable" does not occur in the enable call, so this succeeds and leaves files to clear.
    refusing.Enable(Sample());
    refusing.Disable("game-reminder");
    EXPECT_EQ(refusing.status(), ReminderService::Status::Off);
    EXPECT_FALSE(Has("game-reminder.timer"));
}

TEST_F(SystemdTimerTest, WithoutSystemdOrAPlainNameNothingIsWrittenOrRun) {
    struct Case {
        const char* what;
        bool noSystemctl, noManager;
        const char* name;
        // A piece of text that the reported problem must contain.
        const char* says;
    };
    const Case cases[] = {
        {"no systemctl", true, false, "game-reminder", "need systemd"},
        {"no user manager", false, true, "game-reminder", "no"},
        {"a path for a name", false, false, "../../evil", "name"},
        {"a unit type in the name", false, false, "x.service", "name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        if (c.noManager) fs::remove(dir / "run" / "systemd" / "private");
        SystemdTimer::Setup s;
        s.unitFolder = (dir / "units").string();
        s.managerFolder = (dir / "run" / "systemd").string();
        s.systemctl = c.noSystemctl ? "" : "/usr/bin/systemctl";
        s.busctl = "/usr/bin/busctl";
        // Answers success to any call, so a Failed status cannot come from systemctl; the empty
        // list below shows that it was not asked.
        s.run = [this](const std::vector<std::string>& argv, std::string*) {
            calls.push_back(argv[0]);
            return true;
        };
        SystemdTimer timer(s);
        auto r = Sample();
        r.name = c.name;
        timer.Enable(r);
        EXPECT_EQ(timer.status(), ReminderService::Status::Failed);
        EXPECT_NE(timer.problem().find(c.says), std::string::npos) << timer.problem();
        EXPECT_TRUE(calls.empty());
        // The folder itself must be absent, so the refusal comes before even the directory is
        // created. As the cases share one folder, a leftover would also fail the later ones.
        EXPECT_FALSE(fs::exists(dir / "units"));
        // Puts the manager's file back for the next case, which may need it.
        std::ofstream(dir / "run" / "systemd" / "private") << "";
    }
}

}  // namespace
