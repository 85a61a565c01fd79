// Runs the built `velmora` program as a player or a script would and checks what it answers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/storage/FolderLock.h"

namespace {
struct Result {
    int code;
    std::string out;
};

Result RunVelmora(const std::string& args) {
    std::string cmd = std::string(VELMORA_BINARY_DIR) + "/velmora " + args + " 2>&1";
    Result r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
}  // namespace

TEST(VelmoraProgramTest, HelpPrintsTheCommandLine) {
    auto r = RunVelmora("--help");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("--headless"), std::string::npos);
    EXPECT_NE(r.out.find("--screenshot"), std::string::npos);
    EXPECT_NE(r.out.find("--data-dir"), std::string::npos);
}

TEST(VelmoraProgramTest, UnknownFlagOrBadValueExitsWithUsage) {
    for (const char* args : {"--nope", "--frames x", "--mode arcade", "--level 1"}) {
        auto r = RunVelmora(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.out.find("usage:"), std::string::npos) << args;
    }
}

TEST(VelmoraProgramTest, VersionAnswers) {
    auto r = RunVelmora("--version");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("velmora ", 0), 0u);
}

// One writer per data folder: while the folder's lock is held (here by this test, as a running
// game holds it), a headless run and a window start both exit 1 with the message; the window
// start also tries a message box (none can show under SDL's dummy video driver).
TEST(VelmoraProgramTest, ASecondGameOnOneDataFolderIsRefused) {
    char pattern[] = "/tmp/velmora-second-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    ASSERT_EQ(engine::FolderLock::Acquire(dir), engine::FolderLock::Result::Held);
    for (const char* run : {"--headless --frames 1", "--frames 1"}) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto r = RunVelmora("--data-dir " + dir + " " + run);
        unsetenv("SDL_VIDEODRIVER");
        EXPECT_EQ(r.code, 1) << run << "\n" << r.out;
        EXPECT_NE(r.out.find("Velmora is already running"), std::string::npos) << r.out;
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "prefs.sqlite"));
    engine::FolderLock::Release();
    auto r = RunVelmora("--headless --frames 1 --data-dir " + dir);
    EXPECT_EQ(r.code, 0) << r.out;
    std::filesystem::remove_all(dir);
}
