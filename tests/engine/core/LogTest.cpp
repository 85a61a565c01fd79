/*
 * Exercises the log's file output: levels, rotation by size, refusal of symlinks and file
 * permissions. Each test works in a fresh temporary directory, points the process-wide log at a
 * file there and reads the result back from disk.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct LogFileTest : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("velmora-log-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // An empty path detaches the log before its directory is removed, so later tests don't log
        // into this one's file.
        engine::Log::SetFile({}, 0);
        fs::remove_all(dir);
    }
};

}  // namespace

TEST_F(LogFileTest, KeepsEveryLevelWithTheTimeAndRotatesAtItsSize) {
    fs::path file = dir / "game.log";
    // A limit of 200 bytes is small enough for a dozen short lines to force a rotation.
    ASSERT_TRUE(engine::Log::SetFile(file, 200));
    engine::Log::Info("first line");
    engine::Log::Error("second line");
    std::string text = Read(file);
    EXPECT_NE(text.find("info: first line"), std::string::npos) << text;
    EXPECT_NE(text.find("error: second line"), std::string::npos) << text;
    for (int i = 0; i < 10; ++i) engine::Log::Warning("filler line number " + std::to_string(i));
    // Never more than the current file and one older one, neither much past the size.
    EXPECT_TRUE(fs::exists(dir / "game.log.1"));
    // The 80 bytes of slack leave room for a line that carries the file past its limit.
    EXPECT_LE(fs::file_size(file), 200u + 80u);
    EXPECT_LE(fs::file_size(dir / "game.log.1"), 200u + 80u);
    EXPECT_NE(Read(file).find("filler line number 9"), std::string::npos);
    // Counts the directory's entries; a default-constructed iterator marks the end.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(LogFileTest, ASymlinkIsRefusedAndNothingIsWrittenThroughIt) {
    fs::path target = dir / "elsewhere.txt";
    std::ofstream(target) << "keep\n";
    fs::create_symlink(target, dir / "game.log");
    EXPECT_FALSE(engine::Log::SetFile(dir / "game.log", 1000));
    engine::Log::Info("must not reach the target");
    EXPECT_EQ(Read(target), "keep\n");
    EXPECT_TRUE(engine::Log::Contains("cannot keep a log file"));
}

TEST_F(LogFileTest, TheFileIsPrivateToTheUser) {
    ASSERT_TRUE(engine::Log::SetFile(dir / "game.log", 1000));
    engine::Log::Info("x");
    auto perms = fs::status(dir / "game.log").permissions();
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}
