/*
 * Checks how argument lists become options, run kinds and error messages, and how a level address
 * is read. The command-line cases go through P to CommandLine::Parse and then look at valid, error
 * and the parsed fields. Accepted and refused values are paired at the edges of the number ranges,
 * so a parser that wraps or clips a number fails here. The dialog and address cases also call
 * DialogController and LevelAddress directly.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "content/LevelAddress.h"
#include "ui/DialogController.h"

namespace {
CommandLine P(std::vector<std::string> args) {
    // The program name takes the place of argv[0], so the tests list only the arguments after it.
    args.insert(args.begin(), "velmora");
    return CommandLine::Parse(args);
}
}  // namespace

TEST(CommandLineTest, ReadsEveryOption) {
    auto c = P({"--headless",    "--frames", "12",        "--seed", "7",
                "--data-dir",    "/tmp/d",   "--pack",    "p.pack", "--scene",
                "MainEx",        "--level",  "43:2:15",   "--mode", "book",
                "--book",        "Ruth",     "--offline", "--push", "a",
                "--push-opened", "b"});
    // Stops the test here on a refusal, because the seed is dereferenced below.
    ASSERT_TRUE(c.valid) << c.error;
    EXPECT_EQ(c.run, CommandLine::Run::Headless);
    EXPECT_EQ(c.frames, 12);
    EXPECT_EQ(*c.seed, 7u);
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_EQ(c.pack, "p.pack");
    EXPECT_EQ(c.scene, "MainEx");
    EXPECT_EQ(c.level, "43:2:15");
    EXPECT_EQ(c.mode, "book");
    EXPECT_EQ(c.book, "Ruth");
    EXPECT_TRUE(c.offline);
    EXPECT_EQ(c.push, "a");
    EXPECT_EQ(c.pushOpened, "b");
}

TEST(CommandLineTest, RunKinds) {
    EXPECT_EQ(P({}).run, CommandLine::Run::Window);
    EXPECT_EQ(P({"--help"}).run, CommandLine::Run::Help);
    EXPECT_EQ(P({"--version"}).run, CommandLine::Run::Version);
    EXPECT_EQ(P({"--screenshot", "a.png"}).run, CommandLine::Run::Screenshot);
    // --bot alone selects a headless run, without --headless.
    EXPECT_EQ(P({"--bot", "3"}).run, CommandLine::Run::Headless);
    auto words = P({"--bot", "1", "--scene", "MainEx", "--level", "1:0:0", "--words", "4"});
    ASSERT_TRUE(words.valid) << words.error;
    EXPECT_EQ(words.words, 4);
    // --words takes a count from 1 and goes with the play-screen bot only.
    EXPECT_FALSE(P({"--bot", "1", "--scene", "MainEx", "--words", "0"}).valid);
    // Each of these two lines leaves out one half of what --words needs: first the play screen,
    // then the bot.
    EXPECT_FALSE(P({"--bot", "1", "--words", "2"}).valid);
    EXPECT_FALSE(P({"--scene", "MainEx", "--words", "2"}).valid);
}

TEST(CommandLineTest, BadInputIsRefused) {
    // Each entry is a whole command line that must be refused. The large numbers are chosen to
    // look harmless if cut to a narrower type: 4294967296 would become 0 in 32 bits, 4294967297
    // would become 1, and 18446744073709551616 would become 0 in 64 bits. 2147483648 is one past
    // the largest signed 32-bit value.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "x"},
        {"--frames", "-1"},
        {"--bot", "0"},
        {"--mode", "arcade"},
        {"--level", "1:2"},
        {"--level", "a:b:c"},
        {"--level", "1:2:3:4"},
        {"--seed", "12abc"},
        {"--data-dir", ""},
        // Numbers past the range are refused, never wrapped.
        {"--bot", "2147483648"},
        {"--frames", "4294967296"},
        {"--level", "4294967297:0:0"},
        {"--level", "0:2147483648:0"},
        {"--level", "0:0:-1"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        // An unknown book or scene; a value given to a flag; an empty attached value.
        {"--book", "Nowhere"},
        {"--scene", "Nowhere"},
        {"--offline=yes"},
        {"--frames="},
        {"--mode=arcade"},
        // A dialog that does not exist, or one asked for without a picture.
        {"--screenshot", "x.png", "--dialog", "Nowhere"},
        {"--dialog", "Shop"},
    };
    for (const auto& args : bad) {
        auto c = P(args);
        EXPECT_FALSE(c.valid) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        // A refusal must also say why, so an invalid result with an empty error fails too.
        EXPECT_FALSE(c.error.empty());
    }
}

TEST(CommandLineTest, TheAttachedFormAndTheLimitsOfTheRangesAreAccepted) {
    // The expected fields hold what Parse leaves when an option is not given: -1 for frames, 0 for
    // bot and empty text for level and book.
    struct Case {
        std::vector<std::string> args;
        int frames, bot;
        std::string level, book;
    };
    // The first case uses the attached form, the others the largest value each index or count can
    // take. The book is kept as typed, so "ecc" comes back in lower case.
    const Case cases[] = {
        {{"--frames=12", "--bot=3", "--level=1:0:0", "--book=Ruth"}, 12, 3, "1:0:0", "Ruth"},
        {{"--frames", "2147483647", "--bot", "2147483647"}, 2147483647, 2147483647, "", ""},
        {{"--level", "2147483647:2147483647:2147483647", "--book", "ecc"},
         -1,
         0,
         "2147483647:2147483647:2147483647",
         "ecc"},
    };
    for (const Case& c : cases) {
        auto cl = P(c.args);
        ASSERT_TRUE(cl.valid) << c.args[0] << ": " << cl.error;
        EXPECT_EQ(cl.frames, c.frames);
        EXPECT_EQ(cl.bot, c.bot);
        EXPECT_EQ(cl.level, c.level);
        EXPECT_EQ(cl.book, c.book);
    }
    // The largest unsigned 64-bit value; one more is refused in BadInputIsRefused. It stands apart
    // because Case has no seed field.
    auto seeded = P({"--seed=18446744073709551615"});
    ASSERT_TRUE(seeded.valid) << seeded.error;
    EXPECT_EQ(*seeded.seed, 18446744073709551615ull);
}

TEST(CommandLineTest, DialogsAreNamedByKindOrShortName) {
    for (const std::string name :
         {"Shop", "settings", "Quit", "Rate", "DailyReward", "ExtraWord"}) {
        // The picture option is needed, as --dialog without it is refused. The name must come back
        // exactly as typed, even in lower case or in its short form.
        auto c = P({"--screenshot", "x.png", "--scene", "Home", "--dialog", name});
        EXPECT_TRUE(c.valid) << name << ": " << c.error;
        EXPECT_EQ(c.dialog, name);
    }
    EXPECT_EQ(DialogController::TypeFromName("quit"), DialogType::QuitGame);
    EXPECT_EQ(DialogController::TypeFromName("RATE"), DialogType::RateGame);
    EXPECT_EQ(DialogController::NameOf(DialogType::ExtraWord), "ExtraWord");
    // An empty name must match no kind rather than fall back to a default one.
    EXPECT_FALSE(DialogController::TypeFromName(""));
}

// An unknown scene or dialog is refused with the names that would have been taken, each of
// which is itself accepted.
TEST(CommandLineTest, AnUnknownSceneOrDialogListsTheValidNames) {
    // The unknown name must be the last element of args, because the loop overwrites that element
    // with each valid name.
    struct Case {
        std::vector<std::string> args;
        std::string option;
        std::vector<std::string> someNames;
    };
    for (const Case& k : std::vector<Case>{
             {{"--scene", "Elsewhere"}, "--scene", {"SceneChecker", "Home", "MainEx", "PreviewVerse"}},
             {{"--screenshot", "x.png", "--dialog", "Elsewhere"},
              "--dialog",
              {"Shop", "Settings", "Statistics", "DailyReward"}}}) {
        auto c = P(k.args);
        ASSERT_FALSE(c.valid) << k.option;
        // substr(2) drops the two dashes, so for "--scene" the message must contain "no scene
        // named Elsewhere (one of ".
        EXPECT_NE(c.error.find("no " + k.option.substr(2) + " named Elsewhere (one of "),
                  std::string::npos)
            << c.error;
        for (const std::string& name : k.someNames) {
            EXPECT_NE(c.error.find(name), std::string::npos) << name << " in " << c.error;
            std::vector<std::string> valid = k.args;
            valid.back() = name;
            // Puts the scene just before the last two arguments, which gives --screenshot x.png
            // --scene Home --dialog Shop, for example. The pair of --dialog and its name stays
            // together at the end.
            if (k.option == "--dialog") valid.insert(valid.end() - 2, {"--scene", "Home"});
            EXPECT_TRUE(P(valid).valid) << name;
        }
    }
}

TEST(LevelAddressTest, ThreeIndicesInRangeOrNothing) {
    const auto at = LevelAddress::Parse("43:2:15");
    // The address is dereferenced next, so a failed parse must end the test here.
    ASSERT_TRUE(at);
    EXPECT_EQ(at->world, 43);
    EXPECT_EQ(at->subWorld, 2);
    EXPECT_EQ(at->level, 15);
    // Beyond wrong counts and range overflows, these hold the parser to bare digits: a plus sign,
    // a space on either side or an empty index is refused, though common number readers skip
    // leading spaces or accept a sign.
    for (const char* bad : {"", "1:2", "1:2:3:4", "a:b:c", "+1:0:0", " 1:0:0", "1:0:0 ",
                            "4294967297:0:0", "0:0:2147483648", "-1:0:0", "1::0"}) {
        EXPECT_FALSE(LevelAddress::Parse(bad)) << bad;
    }
}
