// Programs run by their argument lists: no shell ever reads the texts passed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/reminder/ProcessRunner.h"

namespace {

using platform::ProcessRunner;

TEST(ProcessRunnerTest, ArgumentsReachTheProgramAsTheyAre) {
    char pattern[] = "/tmp/velmora-runner-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern;
    const std::string marker = (dir / "made").string();
    const std::string tricky = "$(touch " + marker + "); `touch " + marker + "` | touch " + marker;
    const auto echo = ProcessRunner::Find("echo");
    ASSERT_TRUE(echo.has_value());
    std::string output;
    EXPECT_TRUE(ProcessRunner::Run({*echo, tricky, "two words"}, &output));
    EXPECT_EQ(output, tricky + " two words\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    std::filesystem::remove_all(dir);
}

TEST(ProcessRunnerTest, FailuresAreReportedWithTheirOutput) {
    const auto sh = ProcessRunner::Find("false");
    ASSERT_TRUE(sh.has_value());
    std::string output;
    EXPECT_FALSE(ProcessRunner::Run({*sh}, &output));
    EXPECT_FALSE(ProcessRunner::Run({"/no/such/program"}, &output));
    EXPECT_NE(output.find("/no/such/program"), std::string::npos) << output;
    // Only absolute paths run: a bare name would be looked up where the caller did not choose.
    EXPECT_FALSE(ProcessRunner::Run({"echo", "x"}, &output));
    EXPECT_FALSE(ProcessRunner::Find("no-such-program-anywhere").has_value());
}

}  // namespace
