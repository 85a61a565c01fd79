#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {
CommandLine P(std::vector<std::string> args) {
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
    EXPECT_EQ(P({"--bot", "3"}).run, CommandLine::Run::Headless);
    auto words = P({"--bot", "1", "--scene", "MainEx", "--level", "1:0:0", "--words", "4"});
    ASSERT_TRUE(words.valid) << words.error;
    EXPECT_EQ(words.words, 4);
    // --words takes a count from 1 and goes with the play-screen bot only.
    EXPECT_FALSE(P({"--bot", "1", "--scene", "MainEx", "--words", "0"}).valid);
    EXPECT_FALSE(P({"--bot", "1", "--words", "2"}).valid);
    EXPECT_FALSE(P({"--scene", "MainEx", "--words", "2"}).valid);
}

TEST(CommandLineTest, BadInputIsRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},         {"--frames"},         {"--frames", "x"},
        {"--frames", "-1"},  {"--bot", "0"},       {"--mode", "arcade"},
        {"--level", "1:2"},  {"--level", "a:b:c"}, {"--level", "1:2:3:4"},
        {"--seed", "12abc"}, {"--data-dir", ""},
    };
    for (const auto& args : bad) {
        auto c = P(args);
        EXPECT_FALSE(c.valid) << args[0];
        EXPECT_FALSE(c.error.empty());
    }
}
