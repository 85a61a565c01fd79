// The data folder: line splitting, whole-file atomic writes, and names kept inside the root.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace fs = std::filesystem;
using engine::DataFolder;

namespace {

// Gives each test its own temporary folder with the data root one level below it, so that a test
// can look at what lies outside the root. The root and the log are shared by the whole process,
// which is why both are reset around each test.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/velmora-datafolder-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        base = pattern;
        root = base / "data";
        DataFolder::SetRoot(root);
        // Log::Contains would otherwise also find lines left by an earlier test.
        engine::Log::Clear();
    }
    void TearDown() override {
        DataFolder::SetRoot({});
        fs::remove_all(base);
    }

    // Reads the bytes without going through DataFolder, so a fault in its reading cannot hide one
    // in its writing. A file that cannot be opened gives an empty string.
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
    // A break ends a line rather than separating two, so a trailing one adds no empty line, and
    // \r\n counts once. In the last case \n ends "a", \r\n ends an empty line, \r ends "b", and
    // "c" is what remains.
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
    // Every line gets its \n, the empty last one too; without it, reading back would give two
    // lines instead of three.
    EXPECT_EQ(Slurp(root / "progress.txt"), "|1.2.3|\n|\n\n");
    EXPECT_EQ(*DataFolder::ReadAllLines("progress.txt"),
              (std::vector<std::string>{"|1.2.3|", "|", ""}));

    // One byte replaces eleven: a write over the old content without cutting it would leave a
    // tail.
    ASSERT_TRUE(DataFolder::WriteAllText("progress.txt", "|"));
    EXPECT_EQ(*DataFolder::ReadAllText("progress.txt"), "|");
    // The folder holds the one file; a temporary left behind would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST_F(DataFolderTest, NamesThatCouldLeaveTheRootAreRefused) {
    // The rule is wider than real escapes: "x..y" would stay in the folder, yet any ".." is
    // refused, and so is a backslash.
    for (const char* name :
         {"", "..", "../escape.txt", "a/b.txt", "/tmp/abs.txt", "a\\b.txt", "x..y"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so that the refusal found below belongs to this name and not to
        // the one before.
        engine::Log::Clear();
        EXPECT_FALSE(DataFolder::IsValidName(name));
        EXPECT_FALSE(DataFolder::WriteAllText(name, "x"));
        EXPECT_FALSE(DataFolder::ReadAllText(name).has_value());
        EXPECT_FALSE(DataFolder::Exists(name));
        EXPECT_TRUE(engine::Log::Contains("refused file name"));
    }
    // These are the places where "../escape.txt" and "a/b.txt" would have left something.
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
    // The file a.txt and the folder b.txt; a temporary file not cleaned up after the failed rename
    // would be a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2);
}

// In the background a write returns before the file is written; a read waits for the writes
// before it, the writes land in order, and a failed one is told by WriteFailed until the next
// write of that file succeeds.
TEST_F(DataFolderTest, InTheBackgroundWritesLandInOrderAndFailuresAreTold) {
    DataFolder::WriteInBackground(true);
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(DataFolder::WriteAllLines("p.txt", {"line", std::to_string(i)}));
    }
    EXPECT_FALSE(DataFolder::WriteAllText("../outside.txt", "x"));
    EXPECT_EQ(*DataFolder::ReadAllText("p.txt"), "line\n19\n");
    fs::create_directories(root / "b.txt" / "inner");
    EXPECT_TRUE(DataFolder::WriteAllText("b.txt", "new"));
    EXPECT_TRUE(DataFolder::WriteAllText("c.txt", "after"));
    EXPECT_TRUE(DataFolder::Exists("c.txt"));
    EXPECT_TRUE(DataFolder::WriteFailed("b.txt"));
    EXPECT_FALSE(DataFolder::WriteFailed("c.txt"));
    EXPECT_TRUE(engine::Log::Contains("cannot write"));
    fs::remove_all(root / "b.txt");
    EXPECT_TRUE(DataFolder::WriteAllText("b.txt", "again"));
    DataFolder::WriteInBackground(false);
    EXPECT_FALSE(DataFolder::WriteFailed("b.txt"));
    EXPECT_EQ(*DataFolder::ReadAllText("b.txt"), "again");
    EXPECT_FALSE(fs::exists(base / "outside.txt"));
}

// Links in the folder are never followed: reading one reads nothing (damaged), writing replaces
// the link itself, appending refuses it; the targets stay untouched.
TEST_F(DataFolderTest, SymbolicLinksAreTreatedAsDamagedFiles) {
    // The links below can only be made in an existing folder, and after a successful write the
    // root exists.
    ASSERT_TRUE(DataFolder::WriteAllText("seed.txt", "x"));
    const fs::path secret = base / "secret";
    std::ofstream(secret) << "private";
    fs::create_symlink(secret, root / "randomBible.txt");
    fs::create_symlink(secret, root / "analytics.jsonl");
    // The name counts as taken even though reading it gives nothing.
    EXPECT_TRUE(DataFolder::Exists("randomBible.txt"));
    EXPECT_FALSE(DataFolder::ReadAllText("randomBible.txt").has_value());
    EXPECT_TRUE(engine::Log::Contains("symbolic link"));
    EXPECT_FALSE(DataFolder::AppendToFile(root / "analytics.jsonl", "event\n"));
    ASSERT_TRUE(DataFolder::WriteAllText("randomBible.txt", "|"));
    // The new file took the place of the link; writing through it would have changed the secret
    // instead.
    EXPECT_FALSE(fs::is_symlink(root / "randomBible.txt"));
    EXPECT_EQ(*DataFolder::ReadAllText("randomBible.txt"), "|");
    EXPECT_EQ(Slurp(secret), "private");
    // A FIFO would block a plain read; it is refused too.
    ASSERT_EQ(mkfifo((root / "pipe.txt").c_str(), 0600), 0);
    EXPECT_FALSE(DataFolder::ReadAllText("pipe.txt").has_value());
}

// The folder is made owner-only, and so is every file written or appended.
TEST_F(DataFolderTest, FoldersAndFilesAreOwnerOnly) {
    const auto owner = fs::perms::owner_read | fs::perms::owner_write;
    ASSERT_TRUE(DataFolder::CreateFolder(root / "a" / "b"));
    // The comparison is exact, so a single group or other bit let through by the umask fails it.
    EXPECT_EQ(fs::status(root).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(root / "a" / "b").permissions() & fs::perms::all, fs::perms::owner_all);
    ASSERT_TRUE(DataFolder::WriteAllText("f.txt", "1"));
    ASSERT_TRUE(DataFolder::AppendToFile(root / "log.jsonl", "a\n"));
    // The second append meets an existing file, so both creating and extending are covered before
    // the mode is checked.
    ASSERT_TRUE(DataFolder::AppendToFile(root / "log.jsonl", "b\n"));
    EXPECT_EQ(Slurp(root / "log.jsonl"), "a\nb\n");
    EXPECT_EQ(fs::status(root / "f.txt").permissions() & fs::perms::all, owner);
    EXPECT_EQ(fs::status(root / "log.jsonl").permissions() & fs::perms::all, owner);
}

// Temporary files of interrupted writes go at start; everything else stays.
TEST_F(DataFolderTest, StaleTemporaryFilesOfOurNamesAreRemoved) {
    ASSERT_TRUE(DataFolder::WriteAllText("randomBook.txt", "|\n"));
    // A temporary is recognised by a name, then ".tmp-", then exactly six characters.
    for (const char* name : {"randomBook.txt.tmp-a1B2c3", "randomBible.txt.tmp-XXXXXX"}) {
        std::ofstream(root / name) << "partial";
    }
    // Near misses: three characters after the dash, seven, no name in front, and an ordinary file.
    for (const char* name : {"notes.tmp-abc", "x.tmp-abcdefg", ".tmp-abcdef", "keep.txt"}) {
        std::ofstream(root / name) << "keep";
    }
    EXPECT_EQ(DataFolder::RemoveStaleTemporaries(), 2);
    EXPECT_FALSE(fs::exists(root / "randomBook.txt.tmp-a1B2c3"));
    // randomBook.txt itself and the four files to keep.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 5);
}

// The write-fault hook fails writes with its error, leaving the old file; a write past the
// process's file-size limit fails the same way instead of killing the process.
TEST_F(DataFolderTest, FailingWritesAreReportedAndLeaveTheOldFile) {
    ASSERT_TRUE(DataFolder::WriteAllText("a.txt", "old"));
    DataFolder::SetWriteFault(ENOSPC);
    EXPECT_FALSE(DataFolder::WriteAllText("a.txt", "new"));
    // The fault stays set for the whole process until it is cleared, so it goes before anything
    // else is written.
    DataFolder::SetWriteFault(0);
    EXPECT_TRUE(engine::Log::Contains(std::strerror(ENOSPC)));
    EXPECT_EQ(*DataFolder::ReadAllText("a.txt"), "old");

    // The limit is set in a child because it holds for the whole process, and a lowered hard limit
    // cannot be raised again without privilege.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit limit {
            1024, 1024
        };
        setrlimit(RLIMIT_FSIZE, &limit);
        DataFolder::SetRoot(root);
        // 4096 bytes run past the limit of 1024. The system answers that with SIGXFSZ, which ends
        // a process by default, so the write has to survive the signal and return false.
        bool ok = DataFolder::WriteAllText("big.txt", std::string(4096, 'x'));
        // _exit skips the exit handlers and buffered output copied from the parent. 0 stands for
        // the expected failure, 3 for a write that wrongly succeeded.
        _exit(ok ? 3 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(root / "big.txt"));
}

}  // namespace
