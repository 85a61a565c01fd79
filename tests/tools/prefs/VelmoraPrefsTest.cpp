// velmora-prefs end to end: what it sets it reads back decrypted, while the raw store holds
// only cipher text; bad commands fail with their exit codes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/storage/FolderLock.h"
#include "engine/storage/PrefStore.h"
#include "platform/crypto/Base64.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own data folder. Every run of the tool is a new process, so a value passes
// from one command to the next through the files in that folder alone.
class VelmoraPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmora-prefs-tool-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the tool with the arguments; returns its exit code and fills its standard output.
    int Run(const std::string& arguments, std::string* out = nullptr) {
        // The folder is quoted but the arguments go to the shell as they are, so a test must quote
        // a value holding '|' itself. Standard error is dropped, leaving just the printed result
        // to compare.
        std::string command = std::string(VELMORA_BINARY_DIR) + "/velmora-prefs --data-dir '" +
                              dir.string() + "' " + arguments + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        std::string text;
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
        int status = pclose(pipe);
        // Replaces the old text instead of adding to it, so one string can serve several runs.
        if (out) *out = text;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Reads a value directly from the database, without the tool's decryption. A missing row and a
    // file that cannot be opened both give "<absent>".
    std::string Raw(const std::string& key) {
        sqlite3* db = nullptr;
        std::string value = "<absent>";
        auto file = dir / engine::PrefStore::FILE_NAME;
        // Opened read-only, so that looking does not create the file.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW) {
                // SQLite owns this text and frees it with the statement, so it is copied before
                // the finalize below.
                value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            }
            sqlite3_finalize(s);
        }
        // Also reached after a failed open, which can still leave a handle to close; closing a
        // null one does nothing.
        sqlite3_close(db);
        return value;
    }

    fs::path dir;
};

TEST_F(VelmoraPrefsTest, SetThenGetShowsTheValueWhileTheStoreHoldsBase64) {
    ASSERT_EQ(Run("set coins 42"), 0);
    std::string out;
    ASSERT_EQ(Run("get coins", &out), 0);
    EXPECT_EQ(out, "42\n");
    std::string raw = Raw("coins");
    EXPECT_NE(raw, "42");
    EXPECT_TRUE(platform::Base64::Decode(raw).has_value()) << raw;
}

TEST_F(VelmoraPrefsTest, EachKeyIsWrittenInItsOwnForm) {
    // The wheel order and the hint count are stored as plain text, while the scene name is not, as
    // the raw reads below show.
    ASSERT_EQ(Run("set pan_word_indexes_v2_1_0_0 '3|1|2'"), 0);
    ASSERT_EQ(Run("set numhint_used_1_0_0 2"), 0);
    // This key takes two values, an entry and its text; get prints them on separate lines and list
    // joins them with a comma.
    ASSERT_EQ(Run("set answered_extras god 'a|b'"), 0);
    ASSERT_EQ(Run("set lastSceneVisited MainEx"), 0);
    EXPECT_EQ(Raw("pan_word_indexes_v2_1_0_0"), "3|1|2");
    EXPECT_EQ(Raw("numhint_used_1_0_0"), "2");
    EXPECT_NE(Raw("lastSceneVisited"), "MainEx");
    std::string out;
    ASSERT_EQ(Run("get answered_extras", &out), 0);
    EXPECT_EQ(out, "god\na|b\n");
    ASSERT_EQ(Run("list", &out), 0);
    // Sorted by key, not in the order the values were set.
    EXPECT_EQ(out,
              "answered_extras = god, a|b\n"
              "lastSceneVisited = MainEx\n"
              "numhint_used_1_0_0 = 2\n"
              "pan_word_indexes_v2_1_0_0 = 3|1|2\n");
    ASSERT_EQ(Run("delete lastSceneVisited"), 0);
    EXPECT_EQ(Raw("lastSceneVisited"), "<absent>");
}

TEST_F(VelmoraPrefsTest, BadCommandsFail) {
    EXPECT_EQ(Run("get coins"), 1);     // absent
    EXPECT_EQ(Run("delete coins"), 1);  // absent
    EXPECT_EQ(Run("set numhint_used_0_0_0 many"), 1);
    EXPECT_EQ(Run("set coins"), 2);
    EXPECT_EQ(Run("set '' x"), 2);  // an empty key
    EXPECT_EQ(Run("set coins -5"), 1);
    EXPECT_EQ(Run("set numhint_used_1_0_0 -1"), 1);
    EXPECT_EQ(Raw(""), "<absent>");
    EXPECT_EQ(Raw("coins"), "<absent>");
    EXPECT_EQ(Run("frobnicate"), 2);
    EXPECT_EQ(Run(""), 2);
    EXPECT_EQ(Raw("numhint_used_0_0_0"), "<absent>");
}

// The read-only commands never change what they inspect; the writing ones refuse damage, a
// value of the wrong type and a running game, and leave the store as it was.
TEST_F(VelmoraPrefsTest, ReadsChangeNothingAndWritesRefuseWhatTheyCannotDoSafely) {
    const fs::path file = dir / engine::PrefStore::FILE_NAME;
    // Reads the file anew at each call, so the comparison is with what is on disk at that moment.
    auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::ofstream(file) << "not a store at all, but the player's only copy of something";
    const std::string before = bytes();
    for (const char* command : {"list", "get coins", "set coins 5", "delete coins"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(Run(command), 1);
        EXPECT_EQ(bytes(), before);
        // Looks for anything left beside the store, such as a journal or a new copy; the lock file
        // is the one extra allowed.
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == engine::PrefStore::FILE_NAME ||
                        name == engine::FolderLock::FILE_NAME)
                << name;
        }
    }

    // A mistyped folder is not created.
    const fs::path typo = dir / "typo";
    for (const char* command : {"list", "get coins", "set coins 5"}) {
        std::string line = "velmora-prefs --data-dir '" + typo.string() + "' " + command;
        // Run would pass the existing folder, so the command is built by hand. std::system returns
        // a wait status, hence the check for non-zero and not for a certain code.
        EXPECT_NE(
            std::system((std::string(VELMORA_BINARY_DIR) + "/" + line + " 2>/dev/null").c_str()),
            0);
        EXPECT_FALSE(fs::exists(typo)) << command;
    }

    // With the damaged file gone, the next set starts a new store.
    fs::remove(file);
    ASSERT_EQ(Run("set coins 42"), 0);
    // One bad value for each of four keys. "nan" needs its own case because common number parsers
    // such as strtod accept it.
    for (const char* bad : {"set coins lots", "set music_enabled yes", "set unlockedinfo_world_2 3",
                            "set rewarded_video_time nan"}) {
        EXPECT_EQ(Run(bad), 1) << bad;
    }
    std::string out;
    ASSERT_EQ(Run("get coins", &out), 0);
    EXPECT_EQ(out, "42\n");
    EXPECT_EQ(Raw("music_enabled"), "<absent>");

    // While a game holds the folder, reading works and writing is refused.
    ASSERT_EQ(engine::FolderLock::Acquire(dir), engine::FolderLock::Result::Held);
    EXPECT_EQ(Run("set coins 1"), 1);
    EXPECT_EQ(Run("get coins", &out), 0);
    EXPECT_EQ(out, "42\n");
    engine::FolderLock::Release();
    // The same command that was refused now succeeds, so the lock was the sole reason.
    EXPECT_EQ(Run("set coins 1"), 0);
}

// A save killed mid-way leaves a hot journal (and perhaps pages of the unfinished save in the
// file). get and list still read the committed values and exit 0: past the journal on a copy
// while a game holds the folder (its files untouched), and by rolling it back when none does.
TEST_F(VelmoraPrefsTest, GetAndListReadTheCommittedValuesAfterASaveCutShort) {
    ASSERT_EQ(Run("set lastSceneVisited Home"), 0);
    const fs::path file = dir / engine::PrefStore::FILE_NAME;
    const fs::path journal = file.string() + "-journal";
    // A child writes far more than its cache holds, so pages reach the file, then dies.
    pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; "
                         "UPDATE prefs SET value='Away' WHERE key='lastSceneVisited'; "
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                         "INSERT INTO prefs SELECT 'junk' || i, printf('%200d', i) FROM n;",
                     nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(fs::exists(journal));
    ASSERT_GT(fs::file_size(journal), 0u);

    std::string out;
    ASSERT_EQ(engine::FolderLock::Acquire(dir), engine::FolderLock::Result::Held);
    EXPECT_EQ(Run("get lastSceneVisited", &out), 0);
    EXPECT_EQ(out, "Home\n");
    EXPECT_EQ(Run("list", &out), 0);
    EXPECT_EQ(out, "lastSceneVisited = Home\n");
    EXPECT_GT(fs::file_size(journal), 0u);  // the game's to roll back
    engine::FolderLock::Release();

    EXPECT_EQ(Run("get lastSceneVisited", &out), 0);
    EXPECT_EQ(out, "Home\n");
    EXPECT_FALSE(engine::PrefStore::HasJournal(dir));
    EXPECT_EQ(Run("list", &out), 0);
    EXPECT_EQ(out, "lastSceneVisited = Home\n");
}

}  // namespace

namespace {
// With no --data-dir the tool looks in the per-user folder of HOME; reading a new HOME's
// nothing fails and leaves no folder behind.
TEST(VelmoraPrefsHomeTest, ReadingANewHomeCreatesNoFolder) {
    char pattern[] = "/tmp/velmora-prefs-home-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path home = pattern;
    for (const char* command : {"list", "get coins"}) {
        const std::string line = "env -u XDG_DATA_HOME HOME='" + home.string() + "' " +
                                 VELMORA_BINARY_DIR + "/velmora-prefs " + command +
                                 " >/dev/null 2>&1";
        const int status = std::system(line.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command;
        EXPECT_TRUE(fs::is_empty(home)) << command << " left " << fs::begin(fs::directory_iterator(home))->path();
    }
    fs::remove_all(home);
}
// backup and restore from the command line: a round trip, a refused file, a running game.
TEST_F(VelmoraPrefsTest, BackupAndRestoreTheWholeSave) {
    ASSERT_EQ(Run("set coins 42"), 0);
    std::ofstream(dir / "randomBible.txt") << "|1.0.0|";
    const std::string file = (dir / "backup.json").string();
    ASSERT_EQ(Run("backup '" + file + "'"), 0);
    ASSERT_EQ(Run("set coins 1"), 0);
    std::ofstream(dir / "randomBible.txt", std::ios::trunc) << "|1.0.0|1.0.1|";
    std::ofstream(dir / "junk.json") << "{\"format\": \"velmora-backup\", \"version\": 1}";
    EXPECT_EQ(Run("restore '" + (dir / "junk.json").string() + "'"), 1);
    ASSERT_EQ(engine::FolderLock::Acquire(dir), engine::FolderLock::Result::Held);
    EXPECT_EQ(Run("restore '" + file + "'"), 1);  // a game holds the folder
    engine::FolderLock::Release();
    std::string out;
    ASSERT_EQ(Run("get coins", &out), 0);
    EXPECT_EQ(out, "1\n");
    ASSERT_EQ(Run("restore '" + file + "'"), 0);
    ASSERT_EQ(Run("get coins", &out), 0);
    EXPECT_EQ(out, "42\n");
    std::ifstream bible(dir / "randomBible.txt");
    std::string text;
    bible >> text;
    EXPECT_EQ(text, "|1.0.0|");
    EXPECT_TRUE(fs::exists(dir / "prefs.sqlite.before-restore"));
    EXPECT_TRUE(fs::exists(dir / "randomBible.txt.before-restore"));
}

}  // namespace
