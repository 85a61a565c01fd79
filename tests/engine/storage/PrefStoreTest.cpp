// The preference store: values and types across reopen, saving only on Save, damaged files moved
// aside, and a process killed in the middle of saving leaving a whole state behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace fs = std::filesystem;
using engine::PrefStore;

namespace {

class PrefStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmora-prefstore-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        engine::Log::Clear();
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path File() const { return dir / PrefStore::FILE_NAME; }

    fs::path dir;
};

TEST_F(PrefStoreTest, ValuesKeepTheirTypesAcrossReopen) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("zero", 0);
        store.SetInt("min", INT32_MIN);
        store.SetFloat("f", 0.1f);
        store.SetString("text", std::string("a\0b|é", 6));
        store.SetString("empty", "");
        store.SetString("it's; DROP TABLE prefs; --", "x'); DELETE FROM prefs; --");
        ASSERT_TRUE(store.Save());
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_TRUE(store.HasKey("zero"));
    EXPECT_EQ(store.GetInt("zero", 7), 0);
    EXPECT_EQ(store.GetInt("min"), INT32_MIN);
    EXPECT_EQ(store.GetFloat("f"), 0.1f);
    EXPECT_EQ(store.GetString("text"), std::string("a\0b|é", 6));
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "d"), "");
    EXPECT_EQ(store.GetString("it's; DROP TABLE prefs; --"), "x'); DELETE FROM prefs; --");
    // A value of another type reads as the default.
    EXPECT_EQ(store.GetInt("text", 5), 5);
    EXPECT_EQ(store.GetString("zero", "d"), "d");
    EXPECT_EQ(store.GetFloat("zero", 2.5f), 2.5f);
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.GetInt("absent", 18), 18);
}

TEST_F(PrefStoreTest, ChangesReachTheFileOnlyOnSave) {
    PrefStore store;
    ASSERT_TRUE(store.Open(dir));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    store.SetInt("a", 10);
    store.DeleteKey("b");
    store.SetString("c", "new");
    EXPECT_TRUE(store.HasPendingChanges());
    {
        PrefStore other;
        ASSERT_TRUE(other.Open(dir));
        EXPECT_EQ(other.GetInt("a"), 1);
        EXPECT_EQ(other.GetInt("b"), 2);
        EXPECT_FALSE(other.HasKey("c"));
    }
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingChanges());
    PrefStore other;
    ASSERT_TRUE(other.Open(dir));
    EXPECT_EQ(other.GetInt("a"), 10);
    EXPECT_FALSE(other.HasKey("b"));
    EXPECT_EQ(other.GetString("c"), "new");
}

TEST_F(PrefStoreTest, DeleteAllThenSetKeepsOnlyTheNewKeys) {
    PrefStore store;
    ASSERT_TRUE(store.Open(dir));
    store.SetInt("old1", 1);
    store.SetInt("old2", 2);
    ASSERT_TRUE(store.Save());
    store.DeleteAll();
    store.SetInt("fresh", 3);
    ASSERT_TRUE(store.Save());
    PrefStore other;
    ASSERT_TRUE(other.Open(dir));
    EXPECT_EQ(other.Keys(), std::vector<std::string>{"fresh"});
}

// Files that are not a readable store: each is moved aside, the store starts empty and saves.
TEST_F(PrefStoreTest, UnreadableFilesAreMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        bool truncate;  // truncate a real store instead of writing garbage
    };
    for (const Case& c : {Case{"garbage", false}, Case{"truncated", true}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.truncate) {
            PrefStore store;
            ASSERT_TRUE(store.Open(dir));
            for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), "value");
            ASSERT_TRUE(store.Save());
            store.Close();
            auto size = fs::file_size(File());
            ASSERT_GT(size, 8192u);
            fs::resize_file(File(), size / 2);
        } else {
            std::ofstream(File()) << "this is not a database, just some text that is long "
                                     "enough to look like a header of something";
        }
        engine::Log::Clear();
        PrefStore store;
        EXPECT_TRUE(store.Open(dir));
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_TRUE(engine::Log::Contains("moved the unreadable file to"));
        EXPECT_TRUE(fs::exists(dir / (std::string(PrefStore::FILE_NAME) + ".corrupt")));
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Save());
        store.Close();
        PrefStore again;
        ASSERT_TRUE(again.Open(dir));
        EXPECT_EQ(again.GetInt("coins"), 5);
    }
}

TEST_F(PrefStoreTest, SaveWithoutAFileFailsAndKeepsTheChanges) {
    PrefStore store;
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(engine::Log::Contains("no file is open"));
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("a"), 1);
}

// A child saves in a loop, every save writing one number under all keys; it is killed at some
// moment. Whatever moment that was, the file must hold one whole save: all keys equal.
TEST_F(PrefStoreTest, KilledInTheMiddleOfSavingLeavesAWholeState) {
    constexpr int KEYS = 40;
    for (int delayMs : {0, 2, 5, 11, 23}) {
        SCOPED_TRACE(delayMs);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            PrefStore store;
            if (!store.Open(dir)) _exit(2);
            for (int i = 1;; ++i) {
                for (int k = 0; k < KEYS; ++k) {
                    store.SetString("key" + std::to_string(k),
                                    std::string(200, 'x') + std::to_string(i));
                }
                if (!store.Save()) _exit(3);
                if (i == 1 && write(ready[1], "r", 1) != 1) _exit(4);
            }
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(delayMs * 1000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);

        PrefStore store;
        ASSERT_TRUE(store.Open(dir));
        EXPECT_FALSE(fs::exists(dir / (std::string(PrefStore::FILE_NAME) + ".corrupt")));
        std::string first = store.GetString("key0");
        ASSERT_FALSE(first.empty());
        for (int k = 1; k < KEYS; ++k) EXPECT_EQ(store.GetString("key" + std::to_string(k)), first);
    }
}

}  // namespace
