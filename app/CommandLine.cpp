/*
 * Turns the program's arguments into one CommandLine value for main to act on, and supplies the
 * usage text. Parse walks the arguments once, left to right, and stores numbers, names, levels and
 * dates only after they pass their checks. The run mode is settled by precedence as options are
 * met, while rules that tie one option to another wait until the loop is done, so they hold in
 * whatever order the options came. A bad argument does not end the walk: the result is marked
 * invalid with the first message, which main prints with the usage text before it exits with code
 * 2.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <iterator>
#include <limits>

#include "bots/MenuBot.h"
#include "content/LevelAddress.h"
#include "content/SceneNames.h"
#include "content/VerseOfTheDay.h"
#include "progress/ModeType.h"
#include "ui/DialogController.h"

namespace {
// A whole number in [min, max]; false for anything else (a number past the range never wraps).
bool ParseNumber(const std::string& s, long long min, long long max, long long& out) {
    if (s.empty()) return false;
    // from_chars stops at the first character it cannot use, so the end pointer must be tested
    // too: "30x" leaves 30 in out with p on the x, and is refused. Callers may read out only after
    // a true result.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= min && out <= max;
}
// The game's eight scenes, in the order a player meets them.
constexpr const char* SCENES[] = {SceneNames::SCENE_CHECKER,  SceneNames::HOME,
                                  SceneNames::SELECT_MODE,    SceneNames::SELECT_WORLD,
                                  SceneNames::SELECT_SUBWORLD, SceneNames::SELECT_LEVEL,
                                  SceneNames::MAIN,           SceneNames::PREVIEW_VERSE};
// True for the name of one of the game's eight scenes.
bool IsSceneName(const std::string& name) {
    // Compares the text, case included, not the pointers.
    for (const char* scene : SCENES) {
        if (name == scene) return true;
    }
    return false;
}
// The valid names of an unknown value's message: "one of A, B, C".
std::string OneOf(const std::vector<std::string>& names) {
    std::string out = "one of ";
    for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
    return out;
}
// A pointer into SCENES does not convert to a string, so the braces pick the iterator-range
// constructor and each name becomes one element.
std::vector<std::string> AllScenes() { return {std::begin(SCENES), std::end(SCENES)}; }
std::vector<std::string> AllDialogs() {
    std::vector<std::string> out;
    // Needs the DialogType values to run from 0 to DIALOG_TYPE_COUNT - 1 without gaps, as each
    // index is cast straight to the enum.
    for (int i = 0; i < DIALOG_TYPE_COUNT; ++i) {
        out.push_back(DialogController::NameOf(static_cast<DialogType>(i)));
    }
    return out;
}
}  // namespace

// Written by hand, apart from the code it describes: an option added to Parse, or a default
// changed in main.cpp (30 frames, 720x1280), has to be changed here as well.
std::string CommandLine::Usage() {
    return "usage: velmora [options]\n"
           "  (no options)            play in a window\n"
           "  --headless              run without a window\n"
           "  --frames N              frames to run headless, or before a screenshot (default 30)\n"
           "  --screenshot FILE       render offscreen and write a PNG of the canvas\n"
           "  --size WxH              the window's or the canvas's size in pixels (default\n"
           "                          720x1280 for a screenshot or a headless run)\n"
           "  --scene NAME            start in this scene\n"
           "  --dialog NAME           with --screenshot: open dialog NAME (Shop, Settings,\n"
           "                          ExtraWord, Pause, DailyReward, Rate, Quit, ...) first\n"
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
           "  --render-sounds DIR     write every effect and track as the mixer plays them\n"
           "                          (16-bit WAV files) into DIR\n"
           "  --help                  print this text\n"
           "  --version               print the version\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    // Keeps the first message only, so a follow-on error from the same bad argument cannot hide
    // its cause.
    auto fail = [&](const std::string& msg) {
        c.valid = false;
        if (c.error.empty()) c.error = msg;
    };
    for (size_t i = 1; i < args.size(); ++i) {
        // "--opt=value" is the same as "--opt value".
        std::string a = args[i];
        std::optional<std::string> attached;
        // Splits at the first '=' only, so "--pack=a=b" gives the option "--pack" and the value
        // "a=b". The value is copied out before the name is cut short.
        if (const size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            attached = a.substr(eq + 1);
            a.resize(eq);
        }
        bool tookValue = false;
        // Fetches the current option's value, from after the '=' or from the next argument. The
        // latter moves i on, so the loop does not read the value as an option. On failure out is
        // left as it was.
        auto value = [&](std::string& out) {
            tookValue = true;
            if (attached) {
                if (attached->empty()) {
                    fail(a + " needs a value");
                    return false;
                }
                out = *attached;
                return true;
            }
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                fail(a + " needs a value");
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](long long min, long long max, long long& out) {
            std::string v;
            if (!value(v)) return false;
            if (!ParseNumber(v, min, max, out)) {
                fail(a + ": not a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ": " + v);
                return false;
            }
            return true;
        };
        // Keeps the casts to int below from losing anything.
        constexpr long long INT_LIMIT = std::numeric_limits<int>::max();
        long long n = 0;
        std::string v;
        if (a == "--help" || a == "-h") {
            c.run = Run::Help;
        } else if (a == "--version") {
            // Help outranks version, and both outrank the other modes. Headless replaces only the
            // window, so "--headless" with "--screenshot FILE" is a screenshot in either order.
            if (c.run != Run::Help) c.run = Run::Version;
        } else if (a == "--headless") {
            if (c.run == Run::Window) c.run = Run::Headless;
        } else if (a == "--frames") {
            if (number(0, INT_LIMIT, n)) c.frames = static_cast<int>(n);
        } else if (a == "--seed") {
            if (value(v)) {
                // Parsed here because the seed's range goes past the long long that ParseNumber
                // works in. The result is copied to c.seed only when the whole text was a number
                // that fits.
                unsigned long long seed = 0;
                auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
                if (ec == std::errc() && p == v.data() + v.size() && !v.empty() && v[0] != '-') {
                    c.seed = seed;
                } else {
                    fail("--seed: not a whole number from 0 to " +
                         std::to_string(std::numeric_limits<unsigned long long>::max()) + ": " + v);
                }
            }
        } else if (a == "--size") {
            if (value(v)) {
                const size_t x = v.find('x');
                long long w = 0, h = 0;
                // Both sides must pass before either is stored: "720x1280" sets 720 and 1280,
                // "720x50" sets neither. The run functions count on this when they test the width
                // alone before using both.
                if (x != std::string::npos &&
                    ParseNumber(v.substr(0, x), MIN_SIZE, MAX_SIZE, w) &&
                    ParseNumber(v.substr(x + 1), MIN_SIZE, MAX_SIZE, h)) {
                    c.width = static_cast<int>(w);
                    c.height = static_cast<int>(h);
                } else {
                    fail("--size: expected WxH, each a whole number from " +
                         std::to_string(MIN_SIZE) + " to " + std::to_string(MAX_SIZE) + ", not " +
                         v);
                }
            }
        } else if (a == "--data-dir") {
            // The result can be ignored, as a missing value has already been recorded by fail.
            value(c.dataDir);
        } else if (a == "--pack") {
            value(c.pack);
        } else if (a == "--scene") {
            if (value(v)) {
                if (IsSceneName(v)) {
                    c.scene = v;
                } else {
                    fail("--scene: no scene named " + v + " (" + OneOf(AllScenes()) + ")");
                }
            }
        } else if (a == "--dialog") {
            if (value(v)) {
                // Only the name is kept; OpenDialog looks the type up again once the scene is
                // running.
                if (DialogController::TypeFromName(v)) {
                    c.dialog = v;
                } else {
                    fail("--dialog: no dialog named " + v + " (" + OneOf(AllDialogs()) + ")");
                }
            }
        } else if (a == "--screenshot") {
            // value() must come first in the condition: it consumes the file name even when help
            // or version keeps the mode. Otherwise the name would be read next as an unknown
            // option.
            if (value(c.screenshot) && c.run != Run::Help && c.run != Run::Version)
                c.run = Run::Screenshot;
        } else if (a == "--bot") {
            // Starts at 1 because 0 is the field's mark for no bot.
            if (number(1, INT_LIMIT, n)) c.bot = static_cast<int>(n);
        } else if (a == "--words") {
            if (number(1, INT_LIMIT, n)) c.words = static_cast<int>(n);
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
                if (LevelAddress::Parse(v)) {
                    c.level = v;
                } else {
                    fail("--level: expected W:S:L (three whole numbers from 0), not " + v);
                }
            }
        } else if (a == "--book") {
            if (value(v)) {
                if (MenuBot::FindBook(v)) {
                    c.book = v;
                } else {
                    fail("--book: no book named " + v);
                }
            }
        } else if (a == "--offline") {
            c.offline = true;
        } else if (a == "--verbose") {
            c.verbose = true;
        } else if (a == "--push") {
            value(c.push);
        } else if (a == "--push-opened") {
            value(c.pushOpened);
        } else if (a == "--render-sounds") {
            if (value(c.renderSounds) && c.run != Run::Help && c.run != Run::Version)
                c.run = Run::RenderSounds;
        } else if (a == "--verse-of-the-day") {
            if (c.run != Run::Help && c.run != Run::Version) c.run = Run::VerseOfTheDay;
        } else if (a == "--date") {
            if (value(v)) {
                // PrintVerseOfTheDay dereferences the parsed date without a test, so only text
                // that parses may be stored.
                if (VerseOfTheDay::ParseDate(v)) {
                    c.date = v;
                } else {
                    fail("--date: expected a real date as YYYY-MM-DD, not " + v);
                }
            }
        } else {
            fail("unknown option: " + a);
        }
        // Catches a value given to a plain flag, such as "--offline=1", whose branch never calls
        // value().
        if (attached && !tookValue) fail(a + " takes no value");
    }
    // The window run never looks at bot, so a bot without another mode runs headless.
    if (c.bot > 0 && c.run == Run::Window) c.run = Run::Headless;
    // RunHeadless hands the word count only to the bot of the MAIN scene; with other options it
    // would have no effect.
    if (c.words > 0 && (c.bot == 0 || c.scene != SceneNames::MAIN)) {
        fail("--words goes with --bot and --scene MainEx");
    }
    // Only a screenshot run opens the dialog. Help is let through, so "--dialog Shop --help" still
    // prints the usage text.
    if (!c.dialog.empty() && c.run != Run::Screenshot && c.run != Run::Help) {
        fail("--dialog goes with --screenshot");
    }
    if (!c.date.empty() && c.run != Run::VerseOfTheDay && c.run != Run::Help) {
        fail("--date goes with --verse-of-the-day");
    }
    return c;
}
