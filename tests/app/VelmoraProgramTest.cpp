// Runs the built `velmora` program as a player or a script would and checks what it answers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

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
