// The preference store: values and types across reopen, saving only on Save, stores that are not
// ours moved aside, unwritable folders and failing saves, values kept aside, and a process killed
// in the middle of saving leaving a whole state behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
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

// Runs SQL on a database file directly (to build stores that are not ours).
void Sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Files that are not our store: each is moved aside with one clear line, the store starts empty
// and saves again.
TEST_F(PrefStoreTest, FilesThatAreNotOurStoreAreMovedAsideAndSavingWorksAgain) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;  // expected in the log line
    };
    const Case cases[] = {
        {"junk",
         [](const fs::path& f) {
             std::ofstream(f) << "this is not a database, just some text that is long "
                                 "enough to look like a header of something";
         },
         "not a database"},
        {"empty file", [](const fs::path& f) { std::ofstream{f}; }, "an empty file"},
        {"no table",
         [](const fs::path& f) { Sql(f, "CREATE TABLE other(a); INSERT INTO other VALUES(1)"); },
         "no table prefs"},
        {"foreign schema",
         [](const fs::path& f) {
             Sql(f,
                 "CREATE TABLE prefs(name TEXT PRIMARY KEY, data); "
                 "INSERT INTO prefs VALUES('coins', 5)");
         },
         "no table prefs"},
        {"truncated",
         [](const fs::path& f) {
             {
                 PrefStore store;
                 ASSERT_TRUE(store.Open(f.parent_path()));
                 for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), "v");
                 ASSERT_TRUE(store.Save());
             }
             auto size = fs::file_size(f);
             ASSERT_GT(size, 8192u);
             fs::resize_file(f, size / 2);
         },
         "moving it aside"},
        {"symbolic link",
         [](const fs::path& f) {
             std::ofstream(f.parent_path() / "target") << "x";
             fs::create_symlink(f.parent_path() / "target", f);
         },
         "a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(File());
        engine::Log::Clear();
        PrefStore store;
        EXPECT_TRUE(store.Open(dir));
        EXPECT_FALSE(store.IsReadOnly());
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_TRUE(engine::Log::Contains("damaged or not ours"));
        EXPECT_TRUE(engine::Log::Contains(c.reason));
        EXPECT_FALSE(engine::Log::Contains("not an error"));
        EXPECT_TRUE(
            fs::exists(fs::symlink_status(dir / (std::string(PrefStore::FILE_NAME) + ".corrupt"))));
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Save());
        store.Close();
        PrefStore again;
        ASSERT_TRUE(again.Open(dir));
        EXPECT_EQ(again.GetInt("coins"), 5);
        if (std::string(c.name) == "symbolic link") {
            EXPECT_EQ(Bytes(dir / "target"), "x");
        }
    }
}

// The read-only tools' access never changes a file; the editing access refuses damage.
TEST_F(PrefStoreTest, InspectAndEditLeaveADamagedStoreAsItIs) {
    std::ofstream(File()) << "junk junk junk junk junk junk junk junk junk junk junk junk";
    const std::string before = Bytes(File());
    for (auto access : {PrefStore::Access::Inspect, PrefStore::Access::Edit}) {
        PrefStore store;
        EXPECT_FALSE(store.Open(dir, access));
        EXPECT_NE(store.Problem().find("not a readable preference store"), std::string::npos)
            << store.Problem();
        store.Close();
        EXPECT_EQ(Bytes(File()), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    }
    // Nothing is created where there is nothing to read.
    PrefStore store;
    EXPECT_FALSE(store.Open(dir / "typo", PrefStore::Access::Inspect));
    EXPECT_FALSE(store.Open(dir / "typo", PrefStore::Access::Edit));
    EXPECT_FALSE(fs::exists(dir / "typo"));
    fs::remove(File());
    EXPECT_FALSE(store.Open(dir, PrefStore::Access::Inspect));
    EXPECT_FALSE(fs::exists(File()));
}

// The rows of the prefs table as a plain SELECT (what any reader of the file, older versions of
// the store among them, sees): key, SQLite type and value text, in key order.
std::vector<std::string> Rows(const fs::path& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM prefs ORDER BY key", -1, &s,
                           nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < 3; ++c) {
                const unsigned char* t = sqlite3_column_text(s, c);
                row += (c ? " " : "") + std::string(t ? reinterpret_cast<const char*>(t) : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

// Keys are read from the file when first asked for: whatever was saved reads back, in any order
// and mixed with changes not saved yet, from a fresh store, a large one, one with keys deleted
// and one an older version wrote (its schema, without the side table). The file itself keeps the
// layout every version reads.
TEST_F(PrefStoreTest, KeysReadOnDemandGiveWhatWasWritten) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;    // writes the store
        std::map<std::string, std::string> expected;  // key -> "type value" after reopening
    };
    std::map<std::string, std::string> many;
    for (int i = 0; i < 5000; ++i)
        many["level_" + std::to_string(i)] = "text v" + std::to_string(i);
    many["coins"] = "integer 250";
    const Case cases[] = {
        {"fresh",
         [](const fs::path& d) {
             PrefStore store;
             ASSERT_TRUE(store.Open(d));
             EXPECT_FALSE(store.HasKey("coins"));
             store.SetInt("coins", 250);
             store.SetFloat("volume", 0.5f);
             store.SetString("name", "Ruth");
             ASSERT_TRUE(store.Save());
         },
         {{"coins", "integer 250"}, {"name", "text Ruth"}, {"volume", "real 0.5"}}},
        {"many keys",
         [](const fs::path& d) {
             PrefStore store;
             ASSERT_TRUE(store.Open(d));
             for (int i = 0; i < 5000; ++i) {
                 store.SetString("level_" + std::to_string(i), "v" + std::to_string(i));
             }
             store.SetInt("coins", 250);
             ASSERT_TRUE(store.Save());
         },
         many},
        {"keys deleted after reopening, without reading them first",
         [](const fs::path& d) {
             {
                 PrefStore store;
                 ASSERT_TRUE(store.Open(d));
                 for (const char* k : {"a", "b", "c", "d"}) store.SetInt(k, 1);
                 ASSERT_TRUE(store.Save());
             }
             PrefStore store;
             ASSERT_TRUE(store.Open(d));
             store.DeleteKey("b");
             store.DeleteKey("c");
             store.SetInt("c", 3);  // deleted, then written again
             store.DeleteKey("absent");
             EXPECT_FALSE(store.HasKey("b"));
             ASSERT_TRUE(store.Save());
             store.DeleteKey("d");
             ASSERT_TRUE(store.Save());
         },
         {{"a", "integer 1"}, {"c", "integer 3"}}},
        {"cleared, then written",
         [](const fs::path& d) {
             {
                 PrefStore store;
                 ASSERT_TRUE(store.Open(d));
                 store.SetInt("old", 1);
                 ASSERT_TRUE(store.Save());
             }
             PrefStore store;
             ASSERT_TRUE(store.Open(d));
             store.DeleteAll();
             EXPECT_FALSE(store.HasKey("old"));  // not read back from the file
             store.SetInt("new", 2);
             ASSERT_TRUE(store.Save());
             EXPECT_FALSE(store.HasKey("old"));
         },
         {{"new", "integer 2"}}},
        {"written by an older version",
         [](const fs::path& d) {
             Sql(d / PrefStore::FILE_NAME,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value); "
                 "INSERT INTO prefs VALUES('coins', 250), ('volume', 0.5), ('name', 'Ruth'), "
                 "('huge', 4294967296)");
         },
         {{"coins", "integer 250"},
          {"huge", "integer 4294967296"},
          {"name", "text Ruth"},
          {"volume", "real 0.5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(dir);
        PrefStore store;
        ASSERT_TRUE(store.Open(dir));
        // Read back in reverse order, each key twice (the second time from memory).
        for (auto it = c.expected.rbegin(); it != c.expected.rend(); ++it) {
            const std::string& key = it->first;
            const std::string type = it->second.substr(0, it->second.find(' '));
            const std::string text = it->second.substr(it->second.find(' ') + 1);
            for (int pass = 0; pass < 2; ++pass) {
                if (type == "integer" && text != "4294967296") {
                    EXPECT_TRUE(store.IsInt(key)) << key;
                    EXPECT_EQ(std::to_string(store.GetInt(key, -1)), text) << key;
                } else if (type == "real") {
                    EXPECT_TRUE(store.IsFloat(key)) << key;
                    EXPECT_EQ(store.GetFloat(key, -1), std::stof(text)) << key;
                } else if (type == "text") {
                    EXPECT_EQ(store.GetString(key, "-"), text) << key;
                } else {
                    // What the store cannot hold (an integer past 32 bits) reads as absent and
                    // is left in the file.
                    EXPECT_FALSE(store.HasKey(key)) << key;
                }
            }
        }
        std::vector<std::string> expectedKeys;
        for (const auto& [key, value] : c.expected) {
            if (value != "integer 4294967296") expectedKeys.push_back(key);
        }
        EXPECT_EQ(store.Keys(), expectedKeys);
        store.Close();
        // The file as any reader sees it: the same rows, in their types.
        std::vector<std::string> rows;
        for (const auto& [key, value] : c.expected) rows.push_back(key + " " + value);
        EXPECT_EQ(Rows(File()), rows);
    }
}

// A listing that leaves out some prefixes reads none of their keys, yet lists every other key,
// saved or only in memory, and leaves nothing out that memory holds under another name.
TEST_F(PrefStoreTest, KeysExceptListsEveryKeyOutsideThePrefixes) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(dir));
        for (const char* k : {"a", "level_1", "level_2", "levelx", "m", "num_3", "z", "\xff\xff"}) {
            store.SetInt(k, 1);
        }
        ASSERT_TRUE(store.Save());
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(dir));
    store.SetInt("level_9", 1);  // in memory only, under a prefix left out
    store.SetInt("b", 1);        // in memory only
    store.DeleteKey("m");
    using Keys = std::vector<std::string>;
    EXPECT_EQ(store.KeysExcept({"level_", "num_"}), (Keys{"a", "b", "levelx", "z", "\xff\xff"}));
    EXPECT_EQ(store.KeysExcept({"num_", "level", "level_"}), (Keys{"a", "b", "z", "\xff\xff"}));
    EXPECT_EQ(store.KeysExcept({"\xff"}),
              (Keys{"a", "b", "level_1", "level_2", "level_9", "levelx", "num_3", "z"}));
    EXPECT_EQ(store.KeysExcept({""}), Keys{});
    EXPECT_EQ(store.KeysExcept({}), store.Keys());
}

// Damage the open does not look for (a page in the middle of a large store overwritten) is found
// by the read or the save that meets it: the file is moved aside as at open, and the fresh file
// gets every value read or written until then. The tools only report it and change nothing.
TEST_F(PrefStoreTest, DamageFoundLaterIsMovedAsideKeepingWhatWasRead) {
    constexpr int KEYS = 3000;
    auto key = [](int i) {
        char name[16];
        std::snprintf(name, sizeof name, "key%05d", i);
        return std::string(name);
    };
    auto damage = [&] {
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            PrefStore store;
            ASSERT_TRUE(store.Open(dir));
            for (int i = 0; i < KEYS; ++i) store.SetString(key(i), std::string(100, 'v'));
            ASSERT_TRUE(store.Save());
        }
        // Overwrite a page two thirds into the file with bytes no page begins with.
        const auto size = fs::file_size(File());
        std::fstream f(File(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size * 2 / 3 / 4096 * 4096));
        f << std::string(4096, '\xa5');
    };
    for (const char* how : {"read", "save"}) {
        SCOPED_TRACE(how);
        damage();
        const std::string before = Bytes(File());
        engine::Log::Clear();
        PrefStore store;
        ASSERT_TRUE(store.Open(dir));
        EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.corrupt"));  // the open did not touch it
        EXPECT_EQ(store.GetString(key(0)), std::string(100, 'v'));
        store.SetInt("coins", 7);
        int readable = 0;
        if (std::string(how) == "read") {
            while (readable < KEYS && store.HasKey(key(readable))) ++readable;
        } else {
            for (int i = 0; i < KEYS; ++i) store.SetString(key(i), "new");
            EXPECT_FALSE(engine::Log::Contains("damaged"));
        }
        ASSERT_TRUE(store.Save());
        EXPECT_TRUE(engine::Log::Contains("damaged or not ours"));
        EXPECT_TRUE(Bytes(dir / "prefs.sqlite.corrupt") == before);
        store.Close();
        PrefStore again;
        ASSERT_TRUE(again.Open(dir));
        EXPECT_EQ(again.GetInt("coins"), 7);
        if (std::string(how) == "read") {
            // Every key read before the damaged page, and none after it.
            EXPECT_GT(readable, 0);
            EXPECT_LT(readable, KEYS);
            EXPECT_EQ(again.Keys().size(), static_cast<size_t>(readable) + 1);
            EXPECT_EQ(again.GetString(key(readable - 1)), std::string(100, 'v'));
        } else {
            EXPECT_EQ(again.Keys().size(), static_cast<size_t>(KEYS) + 1);
            EXPECT_EQ(again.GetString(key(KEYS - 1)), "new");
        }
    }
    // The read-only tool's access reports it and changes nothing.
    damage();
    const std::string before = Bytes(File());
    PrefStore store;
    ASSERT_TRUE(store.Open(dir, PrefStore::Access::Inspect));
    EXPECT_TRUE(store.Problem().empty());
    store.Keys();
    EXPECT_NE(store.Problem().find("not a readable preference store"), std::string::npos);
    store.Close();
    EXPECT_TRUE(Bytes(File()) == before);
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.corrupt"));
}

// A store an earlier version left in write-ahead mode is read and turned into the journal mode,
// which maps nothing into memory.
TEST_F(PrefStoreTest, AWriteAheadStoreIsReadAndLeavesThatMode) {
    Sql(File(),
        "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value); "
        "INSERT INTO prefs VALUES('coins', 7)");
    PrefStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetInt("coins"), 7);
    store.SetInt("coins", 8);
    ASSERT_TRUE(store.Save());
    store.Close();
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-wal"));
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-shm"));
    std::ifstream in(File(), std::ios::binary);
    char header[20] = {};
    in.read(header, 20);
    EXPECT_EQ(header[18], 1);  // legacy (rollback journal) write version
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// A folder that cannot be written at start (the hook fails every write as a read-only disk
// would): the store opens read-only with the player's values and says once that nothing saves.
TEST_F(PrefStoreTest, AnUnwritableFolderAtStartOpensTheStoreReadOnly) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("coins", 250);
        ASSERT_TRUE(store.Save());
    }
    engine::DataFolder::SetWriteFault(EROFS);
    engine::Log::Clear();
    PrefStore store;
    EXPECT_TRUE(store.Open(dir));
    engine::DataFolder::SetWriteFault(0);
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_EQ(store.GetInt("coins"), 250);
    EXPECT_TRUE(engine::Log::Contains("changes cannot be saved"));
    store.SetInt("coins", 251);
    engine::Log::Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(engine::Log::Lines().empty());  // said once, when it opened
    EXPECT_EQ(store.GetInt("coins"), 251);
}

// Sets or clears the immutable flag of a file or folder (what chattr +i does); false when the
// system refuses it (no such capability, or a file system without the flag).
bool SetImmutable(const fs::path& path, bool on) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
}

// The same with a folder the system itself keeps from being written: no write permission for a
// normal user; for root, which ignores permissions, the immutable flag on the folder and the
// store (skipped where the system refuses that flag).
TEST_F(PrefStoreTest, ARealReadOnlyFolderOpensTheStoreReadOnly) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("coins", 99);
        ASSERT_TRUE(store.Save());
    }
    const bool root = geteuid() == 0;
    if (root) {
        if (!SetImmutable(File(), true) || !SetImmutable(dir, true)) {
            SetImmutable(File(), false);
            GTEST_SKIP() << "the immutable flag cannot be set here";
        }
    } else {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }
    engine::Log::Clear();
    PrefStore store;
    EXPECT_TRUE(store.Open(dir));
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_EQ(store.GetInt("coins"), 99);
    store.SetInt("coins", 100);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    store.Close();
    if (root) {
        SetImmutable(dir, false);
        SetImmutable(File(), false);
    } else {
        fs::permissions(dir, fs::perms::owner_all);
    }
}

// The folder and its files turned immutable while the store is open (as a file system remounted
// read-only): saves fail with a line, nothing dies of it, and the first save once the folder is
// writable again writes everything.
TEST_F(PrefStoreTest, AFolderThatStopsBeingWritableFailsSavesUntilItIsWritableAgain) {
    PrefStore store;
    ASSERT_TRUE(store.Open(dir));
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Save());
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path());
    files.push_back(dir);
    auto setAll = [&](bool on) {
        bool ok = true;
        for (const auto& f : files) ok = SetImmutable(f, on) && ok;
        return ok;
    };
    if (!setAll(true)) {
        setAll(false);
        GTEST_SKIP() << "the immutable flag cannot be set here";
    }
    for (int i = 2; i <= 4; ++i) {
        store.SetInt("coins", i);
        store.SetString("note" + std::to_string(i), "x");
        EXPECT_FALSE(store.Save());
    }
    setAll(false);
    EXPECT_TRUE(store.Save());
    PrefStore other;
    ASSERT_TRUE(other.Open(dir, PrefStore::Access::Inspect));
    EXPECT_EQ(other.GetInt("coins"), 4);
    EXPECT_TRUE(other.HasKey("note2"));
}

// Writes failing in the middle of play: each save fails with a line, the values stay in memory,
// and the first save after the fault writes all of them.
TEST_F(PrefStoreTest, AFailedSaveKeepsTheValuesForTheNextSave) {
    PrefStore store;
    ASSERT_TRUE(store.Open(dir));
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Save());
    for (int error : {EROFS, ENOSPC, EFBIG, EIO}) {
        SCOPED_TRACE(error);
        engine::DataFolder::SetWriteFault(error);
        engine::Log::Clear();
        store.SetInt("coins", store.GetInt("coins") + 1);
        store.SetString("scene", "s" + std::to_string(error));
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(engine::Log::Contains("save failed"));
        EXPECT_TRUE(store.HasPendingChanges());
        engine::DataFolder::SetWriteFault(0);
        ASSERT_TRUE(store.Save());
        PrefStore other;
        ASSERT_TRUE(other.Open(dir, PrefStore::Access::Inspect));
        EXPECT_EQ(other.GetInt("coins"), store.GetInt("coins"));
        EXPECT_EQ(other.GetString("scene"), "s" + std::to_string(error));
    }
}

// With the writer thread, a save returns before its commit; the commits land in the order saved
// (a clear, a removal and values kept aside included), and Flush and Close wait for them.
TEST_F(PrefStoreTest, InTheBackgroundSavesLandInOrderAndCloseWaitsForThem) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(dir));
        store.WriteInBackground(true);
        store.SetInt("old", 1);
        store.SetString("aside", "v1");
        ASSERT_TRUE(store.Save());
        store.KeepAside("aside");
        store.DeleteAll();
        for (int i = 0; i < 50; ++i) {
            store.SetInt("count", i);
            store.SetString("gone", "x");
            if (i == 49) store.DeleteKey("gone");
            ASSERT_TRUE(store.Save());
        }
        store.Flush();
        EXPECT_FALSE(store.HasPendingChanges());
        PrefStore other;
        ASSERT_TRUE(other.Open(dir, PrefStore::Access::Inspect));
        EXPECT_EQ(other.GetInt("count"), 49);
        EXPECT_FALSE(other.HasKey("old"));
        EXPECT_FALSE(other.HasKey("gone"));
        EXPECT_EQ(other.AsideTexts("aside"), std::vector<std::string>{"v1"});
        other.Close();
        store.SetInt("last", 7);
        ASSERT_TRUE(store.Save());
        store.Close();
    }
    PrefStore reopened;
    ASSERT_TRUE(reopened.Open(dir, PrefStore::Access::Inspect));
    EXPECT_EQ(reopened.GetInt("last"), 7);
    EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"count", "last"}));
}

// A commit that fails on the writer thread keeps its changes; the next save's commit carries
// them, under the newer values.
TEST_F(PrefStoreTest, InTheBackgroundAFailedCommitGoesAgainWithTheNextSave) {
    PrefStore store;
    ASSERT_TRUE(store.Open(dir));
    store.WriteInBackground(true);
    engine::DataFolder::SetWriteFault(ENOSPC);
    engine::Log::Clear();
    store.SetInt("coins", 5);
    store.SetString("scene", "Home");
    EXPECT_TRUE(store.Save());
    store.Flush();
    EXPECT_TRUE(engine::Log::Contains("save failed"));
    EXPECT_TRUE(store.HasPendingChanges());
    engine::DataFolder::SetWriteFault(0);
    store.SetInt("coins", 6);
    ASSERT_TRUE(store.Save());
    store.Flush();
    EXPECT_FALSE(store.HasPendingChanges());
    PrefStore other;
    ASSERT_TRUE(other.Open(dir, PrefStore::Access::Inspect));
    EXPECT_EQ(other.GetInt("coins"), 6);
    EXPECT_EQ(other.GetString("scene"), "Home");
    // A save with nothing new still retries what failed.
    other.Close();
    engine::DataFolder::SetWriteFault(EIO);
    store.SetInt("coins", 7);
    EXPECT_TRUE(store.Save());
    store.Flush();
    engine::DataFolder::SetWriteFault(0);
    EXPECT_TRUE(store.Save());
    store.Flush();
    ASSERT_TRUE(other.Open(dir, PrefStore::Access::Inspect));
    EXPECT_EQ(other.GetInt("coins"), 7);
}

// Values kept aside outlive overwrites of their key and reopening; dropped ones go.
TEST_F(PrefStoreTest, ValuesKeptAsideSurviveOverwritesAndReopen) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetString("coins", "old cipher");
        store.KeepAside("coins");
        store.KeepAside("coins");
        store.SetString("coins", "new cipher");
        store.KeepAside("coins");
        store.KeepAside("absent");
        ASSERT_TRUE(store.Save());
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetString("coins"), "new cipher");
    EXPECT_EQ(store.AsideTexts("coins"), (std::vector<std::string>{"new cipher", "old cipher"}));
    EXPECT_TRUE(store.AsideTexts("absent").empty());
    store.DropAside("coins", "new cipher");
    ASSERT_TRUE(store.Save());
    store.Close();
    ASSERT_TRUE(store.Open(dir, PrefStore::Access::Inspect));
    EXPECT_EQ(store.AsideTexts("coins"), std::vector<std::string>{"old cipher"});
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
// moment. Whatever moment that was, the file must hold one whole save: all keys equal. The keys
// saved before the child started, which it never reads, are all still there.
TEST_F(PrefStoreTest, KilledInTheMiddleOfSavingLeavesAWholeState) {
    constexpr int KEYS = 40;
    constexpr int KEPT = 2000;
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(dir));
        for (int k = 0; k < KEPT; ++k) store.SetInt("kept" + std::to_string(k), k);
        ASSERT_TRUE(store.Save());
    }
    // Saving in place, and with the commits on the writer thread (the first one waited for).
    for (const auto& [background, delayMs] : std::vector<std::pair<bool, int>>{
             {false, 0}, {false, 2}, {false, 5}, {false, 11}, {false, 23},
             {true, 0}, {true, 3}, {true, 9}, {true, 17}}) {
        SCOPED_TRACE(std::to_string(delayMs) + (background ? " ms, in the background" : " ms"));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            PrefStore store;
            if (!store.Open(dir)) _exit(2);
            store.WriteInBackground(background);
            for (int i = 1;; ++i) {
                for (int k = 0; k < KEYS; ++k) {
                    store.SetString("key" + std::to_string(k),
                                    std::string(200, 'x') + std::to_string(i));
                }
                if (!store.Save()) _exit(3);
                if (i == 1) store.Flush();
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
        int kept = 0;
        for (int k = 0; k < KEPT; ++k) kept += store.GetInt("kept" + std::to_string(k), -1) == k;
        EXPECT_EQ(kept, KEPT);
        EXPECT_EQ(store.Keys().size(), static_cast<size_t>(KEYS + KEPT));
    }
}

}  // namespace
