// The data folder: line splitting, whole-file atomic writes, and names kept inside the root.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace fs = std::filesystem;
using engine::DataFolder;

namespace {

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmora-datafolder-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        base = pattern;
        root = base / "data";
        DataFolder::SetRoot(root);
        engine::Log::Clear();
    }
    void TearDown() override {
        DataFolder::SetRoot({});
        fs::remove_all(base);
    }

    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path base;
    fs::path root;
};

TEST_F(DataFolderTest, SplitLinesAcceptsEveryLineBreak) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"|", {"|"}},
        {"|\n", {"|"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\n\r\nb\rc", {"a", "", "b", "c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolder::SplitLines(c.text), c.lines) << "text: " << c.text;
    }
}

TEST_F(DataFolderTest, WritesReplaceTheWholeFileAndLeaveNoTemporaryFiles) {
    EXPECT_FALSE(DataFolder::Exists("progress.txt"));
    EXPECT_FALSE(DataFolder::ReadAllText("progress.txt").has_value());
    EXPECT_FALSE(engine::Log::Contains("cannot"));  // an absent file is not an error

    ASSERT_TRUE(DataFolder::WriteAllLines("progress.txt", {"|1.2.3|", "|", ""}));
    EXPECT_TRUE(DataFolder::Exists("progress.txt"));
    EXPECT_EQ(Slurp(root / "progress.txt"), "|1.2.3|\n|\n\n");
    EXPECT_EQ(*DataFolder::ReadAllLines("progress.txt"),
              (std::vector<std::string>{"|1.2.3|", "|", ""}));

    ASSERT_TRUE(DataFolder::WriteAllText("progress.txt", "|"));
    EXPECT_EQ(*DataFolder::ReadAllText("progress.txt"), "|");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST_F(DataFolderTest, NamesThatCouldLeaveTheRootAreRefused) {
    for (const char* name :
         {"", "..", "../escape.txt", "a/b.txt", "/tmp/abs.txt", "a\\b.txt", "x..y"}) {
        SCOPED_TRACE(name);
        engine::Log::Clear();
        EXPECT_FALSE(DataFolder::IsValidName(name));
        EXPECT_FALSE(DataFolder::WriteAllText(name, "x"));
        EXPECT_FALSE(DataFolder::ReadAllText(name).has_value());
        EXPECT_FALSE(DataFolder::Exists(name));
        EXPECT_TRUE(engine::Log::Contains("refused file name"));
    }
    EXPECT_FALSE(fs::exists(base / "escape.txt"));
    EXPECT_FALSE(fs::exists(root / "a"));
    EXPECT_TRUE(DataFolder::IsValidName("randomChapter.txt"));
}

TEST_F(DataFolderTest, WithoutARootNothingIsReadOrWritten) {
    DataFolder::SetRoot({});
    EXPECT_FALSE(DataFolder::WriteAllText("a.txt", "x"));
    EXPECT_FALSE(DataFolder::ReadAllText("a.txt").has_value());
    EXPECT_TRUE(engine::Log::Contains("no root set"));
}

TEST_F(DataFolderTest, AFailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(DataFolder::WriteAllText("a.txt", "old"));
    // The target name is taken by a folder: the rename fails after the temporary file was made.
    fs::create_directories(root / "b.txt" / "inner");
    EXPECT_FALSE(DataFolder::WriteAllText("b.txt", "new"));
    EXPECT_TRUE(engine::Log::Contains("cannot write"));
    EXPECT_EQ(*DataFolder::ReadAllText("a.txt"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2);
}

}  // namespace
