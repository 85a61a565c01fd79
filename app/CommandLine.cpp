#include "app/CommandLine.h"

#include <charconv>

#include "content/SceneNames.h"
#include "content/VerseOfTheDay.h"
#include "progress/ModeType.h"

namespace {
bool ParseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ValidLevel(const std::string& s) {
    // W:S:L with three non-negative integers.
    size_t a = s.find(':');
    if (a == std::string::npos) return false;
    size_t b = s.find(':', a + 1);
    if (b == std::string::npos || s.find(':', b + 1) != std::string::npos) return false;
    long long v;
    return ParseInt(s.substr(0, a), v) && v >= 0 && ParseInt(s.substr(a + 1, b - a - 1), v) &&
           v >= 0 && ParseInt(s.substr(b + 1), v) && v >= 0;
}
}  // namespace

std::string CommandLine::Usage() {
    return "usage: velmora [options]\n"
           "  (no options)            play in a window\n"
           "  --headless              run without a window\n"
           "  --frames N              frames to run headless, or before a screenshot (default 30)\n"
           "  --screenshot FILE       render offscreen and write a PNG of the canvas\n"
           "  --scene NAME            start in this scene\n"
           "  --level W:S:L           world, subworld and level to play (0-based)\n"
           "  --bot N                 play N verses as a player would, headless\n"
           "  --words N               with --bot 1 --scene MainEx: find N words of the verse,\n"
           "                          then quit as a closed window does (the verse stays in\n"
           "                          progress for the next run)\n"
           "  --mode M                classic, chapter, book or bible: the bot's mode, or the\n"
           "                          mode a scene given with --scene starts in\n"
           "  --book B                book for the bot's chapter and book modes (default Genesis)\n"
           "  --seed N                seed the random generator\n"
           "  --data-dir DIR          keep the player's data in DIR\n"
           "  --pack FILE             read the levels from FILE\n"
           "  --offline               start with no network\n"
           "  --verbose               print info lines too (also VELMORA_LOG=info)\n"
           "  --push SENDER           deliver a push message from SENDER while running\n"
           "  --push-opened SENDER    start as if opened from a push message from SENDER\n"
           "  --verse-of-the-day      print today's verse of the day (reference, then text)\n"
           "  --date YYYY-MM-DD       with --verse-of-the-day: the verse of that date\n"
           "  --help                  print this text\n"
           "  --version               print the version\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    auto fail = [&](const std::string& msg) {
        c.valid = false;
        if (c.error.empty()) c.error = msg;
    };
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                fail(a + " needs a value");
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](long long min, long long& out) {
            std::string v;
            if (!value(v)) return false;
            if (!ParseInt(v, out) || out < min) {
                fail(a + ": not a valid number: " + v);
                return false;
            }
            return true;
        };
        long long n = 0;
        std::string v;
        if (a == "--help" || a == "-h") {
            c.run = Run::Help;
        } else if (a == "--version") {
            if (c.run != Run::Help) c.run = Run::Version;
        } else if (a == "--headless") {
            if (c.run == Run::Window) c.run = Run::Headless;
        } else if (a == "--frames") {
            if (number(0, n)) c.frames = static_cast<int>(n);
        } else if (a == "--seed") {
            if (number(0, n)) c.seed = static_cast<unsigned long long>(n);
        } else if (a == "--data-dir") {
            value(c.dataDir);
        } else if (a == "--pack") {
            value(c.pack);
        } else if (a == "--scene") {
            value(c.scene);
        } else if (a == "--screenshot") {
            if (value(c.screenshot) && c.run != Run::Help && c.run != Run::Version)
                c.run = Run::Screenshot;
        } else if (a == "--bot") {
            if (number(1, n)) c.bot = static_cast<int>(n);
        } else if (a == "--words") {
            if (number(1, n)) c.words = static_cast<int>(n);
        } else if (a == "--mode") {
            if (value(v)) {
                if (ModeFromName(v)) {
                    c.mode = v;
                } else {
                    fail("--mode: expected classic, chapter, book or bible, not " + v);
                }
            }
        } else if (a == "--level") {
            if (value(v)) {
                if (ValidLevel(v)) {
                    c.level = v;
                } else {
                    fail("--level: expected W:S:L, not " + v);
                }
            }
        } else if (a == "--book") {
            value(c.book);
        } else if (a == "--offline") {
            c.offline = true;
        } else if (a == "--verbose") {
            c.verbose = true;
        } else if (a == "--push") {
            value(c.push);
        } else if (a == "--push-opened") {
            value(c.pushOpened);
        } else if (a == "--verse-of-the-day") {
            if (c.run != Run::Help && c.run != Run::Version) c.run = Run::VerseOfTheDay;
        } else if (a == "--date") {
            if (value(v)) {
                if (VerseOfTheDay::ParseDate(v)) {
                    c.date = v;
                } else {
                    fail("--date: expected a real date as YYYY-MM-DD, not " + v);
                }
            }
        } else {
            fail("unknown option: " + a);
        }
    }
    if (c.bot > 0 && c.run == Run::Window) c.run = Run::Headless;
    if (c.words > 0 && (c.bot == 0 || c.scene != SceneNames::MAIN)) {
        fail("--words goes with --bot and --scene MainEx");
    }
    if (!c.date.empty() && c.run != Run::VerseOfTheDay && c.run != Run::Help) {
        fail("--date goes with --verse-of-the-day");
    }
    return c;
}
