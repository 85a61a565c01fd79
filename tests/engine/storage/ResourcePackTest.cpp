/*
 * Exercises building, opening, reading and integrity checking of resource packs, which are SQLite
 * files on disk. The fixture gives each of its tests a fresh temporary folder, and most of them
 * start from the same three-record pack, then read it back, rebuild it or damage it. Lower-level
 * checks go through ResourcePack and its Writer, while the others go through engine::Resources,
 * whose current pack and generation are process-wide. The log is process-wide too, so it is
 * cleared before checks that search it for a message.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/ResourcePack.h"
#include "engine/storage/Resources.h"

namespace fs = std::filesystem;
using engine::ResourcePack;

namespace {

class ResourcePackTest : public testing::Test {
  protected:
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and dir can be taken
    // from pattern only after the call succeeds.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-rp-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        engine::Log::Clear();
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const std::string& name) const { return (fs::path(dir) / name).string(); }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a function returning void.
    // The records go in with "levels" first, which is not path order, and one has a quote in both
    // path and data, so the reading tests can check ordering and quoting.
    std::string WritePack(const std::string& name) {
        const std::string file = Path(name);
        ResourcePack::Writer writer(file);
        EXPECT_TRUE(writer.Put("levels", "LevelCounter", R"({"worlds":[]})"));
        EXPECT_TRUE(writer.Put("Custom/World_1/SubWorld_0/Level_0", "GameLevel", R"({"a":1})"));
        EXPECT_TRUE(writer.Put("it's", "Note", "quote's data"));
        EXPECT_TRUE(writer.Commit());
        return file;
    }

    std::string dir;
};

// First in this file, before any test names a pack: the default is velmora.pack beside the
// running program.
TEST(Resources, WithoutANamedPackNothingLoadsAndTheErrorSaysSo) {
    // The engine knows no game's file names: until the application names a pack there is none.
    engine::Resources::SetPackFile("");
    // This test does not use the fixture, so it has to clear the log itself before looking for the
    // message.
    engine::Log::Clear();
    EXPECT_EQ(engine::Resources::PackFile(), "");
    EXPECT_EQ(engine::Resources::Pack(), nullptr);
    EXPECT_FALSE(engine::Resources::Load("Custom/World_1/SubWorld_0/Level_0", "GameLevel"));
    EXPECT_TRUE(engine::Log::Contains("no level pack named"));
}

TEST_F(ResourcePackTest, WrittenRecordsReadBackByPath) {
    auto pack = ResourcePack::Open(WritePack("a.pack"));
    ASSERT_NE(pack, nullptr);
    auto level = pack->Find("Custom/World_1/SubWorld_0/Level_0");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->type, "GameLevel");
    EXPECT_EQ(level->data, R"({"a":1})");
    auto quoted = pack->Find("it's");
    ASSERT_TRUE(quoted.has_value());
    EXPECT_EQ(quoted->data, "quote's data");

    std::vector<std::string> paths;
    pack->ForEach([&](const std::string& path, const ResourcePack::Record&) {
        paths.push_back(path);
        return true;
    });
    // The order is by path bytes, not by insertion: 'C' (0x43) comes before 'i' (0x69), which
    // comes before 'l' (0x6C).
    EXPECT_EQ(paths,
              (std::vector<std::string>{"Custom/World_1/SubWorld_0/Level_0", "it's", "levels"}));
}

TEST_F(ResourcePackTest, MissingAndInjectedPathsFindNothing) {
    auto pack = ResourcePack::Open(WritePack("a.pack"));
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(pack->Find("Custom/World_1/SubWorld_0/Level_1").has_value());
    // Pasted into a query as path = '...', this text would read path = 'x' OR '1'='1' and match
    // every row. Finding nothing shows it is compared as one plain string.
    EXPECT_FALSE(pack->Find("x' OR '1'='1").has_value());
    EXPECT_FALSE(pack->Find("").has_value());
    // The statement is reusable after a miss.
    EXPECT_TRUE(pack->Find("levels").has_value());
    // Has answers as Find does, without the data.
    EXPECT_TRUE(pack->Has("Custom/World_1/SubWorld_0/Level_0"));
    EXPECT_TRUE(pack->Has("it's"));
    EXPECT_FALSE(pack->Has("Custom/World_1/SubWorld_0/Level_1"));
    EXPECT_FALSE(pack->Has("x' OR '1'='1"));
    EXPECT_TRUE(pack->Has("levels"));
}

TEST_F(ResourcePackTest, AnOpenPackKeepsReadingWhileANewOneIsBuiltOverIt) {
    // The open pack holds its read lock; a build of the same file writes beside it and renames.
    auto pack = ResourcePack::Open(WritePack("a.pack"));
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(pack->Has("levels"));
    ResourcePack::Writer writer(Path("a.pack"));
    ASSERT_TRUE(writer.Put("other", "Text", "new"));
    ASSERT_TRUE(writer.Commit());
    EXPECT_TRUE(pack->Has("levels"));
    EXPECT_FALSE(pack->Has("other"));
    // The writer is still alive here, so Commit itself must have put the new file in place, not
    // the destructor. The new pack holds just "other": a build replaces the old records and does
    // not merge with them.
    auto fresh = ResourcePack::Open(Path("a.pack"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Has("other"));
    EXPECT_FALSE(fresh->Has("levels"));
}

TEST_F(ResourcePackTest, OpenRefusesMissingFilesAndOtherDatabases) {
    EXPECT_EQ(ResourcePack::Open(Path("none.pack")), nullptr);
    EXPECT_TRUE(engine::Log::Contains("none.pack"));

    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // the file closed before Open reads it.
    std::ofstream(Path("text.pack")) << "not a database";
    EXPECT_EQ(ResourcePack::Open(Path("text.pack")), nullptr);

    // Opening read-only never creates the file.
    EXPECT_FALSE(fs::exists(Path("none.pack")));
}

// The digest written with the records is checked at every open: any change to the records after
// the build, down to three flipped bits, and a pack without a digest, is refused as a file that is
// not a pack is. Checked aside (on a helper thread while the program starts), the pack opens at
// once and reads as one that cannot be opened once the verdict is taken.
TEST_F(ResourcePackTest, APackWhoseRecordsDoNotMatchTheirDigestIsRefused) {
    // Turns one SQL statement into a damage function. It edits the records through SQLite and
    // leaves the stored digest as it was, and it closes the connection before the pack is opened
    // again.
    auto sql = [](const char* statement) {
        return [statement](const std::string& file) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(db);
            sqlite3_close(db);
        };
    };
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
    };
    const Case cases[] = {
        {"nothing changed", [](const std::string&) {}},
        {"a record's data changed", sql("UPDATE records SET data = '{\"a\":2}' WHERE path LIKE 'Custom%'")},
        {"a record added", sql("INSERT INTO records VALUES ('extra', 'Note', 'x')")},
        {"a record removed", sql("DELETE FROM records WHERE path = 'it''s'")},
        {"the digest removed", sql("DROP TABLE digest")},
        {"three bits flipped in the file",
         [](const std::string& file) {
             std::string bytes;
             {
                 std::ifstream in(file, std::ios::binary);
                 bytes.assign(std::istreambuf_iterator<char>(in), {});
             }
             // Flips one bit in each of three bytes: 'q' becomes 'p', 't' becomes 'd' and the
             // space becomes '$', giving "puode's$data". The length is unchanged, so the database
             // layout stays valid and only the digest can reveal the change.
             const size_t at = bytes.find("quote's data");
             ASSERT_NE(at, std::string::npos);
             bytes[at] ^= 0x01;
             bytes[at + 3] ^= 0x10;
             bytes[at + 7] ^= 0x04;
             std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round rebuilds the same file, so damage from the previous case does not carry over.
        const std::string file = WritePack("damaged.pack");
        c.damage(file);
        engine::Log::Clear();
        auto pack = ResourcePack::Open(file);
        // The expected result hangs on this exact name, so it must match the first entry of the
        // table.
        const bool intact = std::string(c.name) == "nothing changed";
        EXPECT_EQ(pack != nullptr, intact);
        EXPECT_EQ(engine::Log::Contains("is damaged"), !intact);
        pack.reset();
        // Verify returns a value when the records fail the check and an empty optional when they
        // match.
        EXPECT_EQ(ResourcePack::Verify(file).has_value(), !intact);

        engine::Log::Clear();
        engine::Resources::SetPackFile(file, true);
        EXPECT_NE(engine::Resources::Pack(), nullptr);
        // Read after the pack has opened and before the verdict is taken, so a difference below
        // can come only from TakeCheck. A bad verdict drops the pack and changes the generation; a
        // good one leaves both alone.
        const uint64_t generation = engine::Resources::Generation();
        EXPECT_EQ(engine::Resources::TakeCheck().has_value(), !intact);
        EXPECT_EQ(engine::Resources::Pack() != nullptr, intact);
        EXPECT_EQ(engine::Resources::Generation() != generation, !intact);
        EXPECT_EQ(engine::Log::Contains("is damaged"), !intact);
        EXPECT_FALSE(engine::Resources::TakeCheck().has_value());  // told once
        // The named pack outlives the loop body, so it is unset before the next round rewrites the
        // file.
        engine::Resources::SetPackFile("");
    }
}

TEST_F(ResourcePackTest, UncommittedWriterLeavesTheOldPackAndNoTemporaryFile) {
    const std::string file = WritePack("a.pack");
    {
        ResourcePack::Writer writer(file);
        EXPECT_TRUE(writer.Put("levels", "LevelCounter", "new"));
    }
    // The name and the count are both needed: together they show that a.pack is the sole entry,
    // with nothing left behind by the abandoned writer.
    EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "a.pack");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    auto pack = ResourcePack::Open(file);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Find("levels")->data, R"({"worlds":[]})");
}

TEST_F(ResourcePackTest, DuplicatePathFailsTheWholeWrite) {
    const std::string file = Path("dup.pack");
    ResourcePack::Writer writer(file);
    EXPECT_TRUE(writer.Put("x", "T", "1"));
    // The second Put neither overwrites nor is skipped. It puts the writer in a failed state, so
    // Commit refuses and even the first, valid record never reaches the disk.
    EXPECT_FALSE(writer.Put("x", "T", "2"));
    EXPECT_FALSE(writer.Ok());
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(ResourcePackTest, WriterIntoMissingFolderFails) {
    // The constructor does not throw when it cannot create the file. The failure shows in Ok, and
    // later calls return false.
    ResourcePack::Writer writer(Path("no/such/folder.pack"));
    EXPECT_FALSE(writer.Ok());
    EXPECT_FALSE(writer.Put("x", "T", "1"));
    EXPECT_FALSE(writer.Commit());
}

TEST_F(ResourcePackTest, ResourcesLoadChecksPathAndType) {
    engine::Resources::SetPackFile(WritePack("a.pack"));
    const uint64_t generation = engine::Resources::Generation();
    EXPECT_EQ(engine::Resources::Load("levels", "LevelCounter"), R"({"worlds":[]})");

    // The path exists but is stored as "LevelCounter", so asking for another type gives an empty
    // result, not the data.
    EXPECT_FALSE(engine::Resources::Load("levels", "GameLevel").has_value());
    EXPECT_FALSE(engine::Resources::Load("Custom/World_9/SubWorld_0/Level_0", "GameLevel"));
    EXPECT_TRUE(engine::Log::Contains("Custom/World_9/SubWorld_0/Level_0"));

    engine::Resources::SetPackFile(Path("gone.pack"));
    // Naming another pack changes the generation even though that file does not exist, and the
    // earlier pack is not kept as a fallback.
    EXPECT_NE(engine::Resources::Generation(), generation);
    EXPECT_EQ(engine::Resources::Pack(), nullptr);
    EXPECT_FALSE(engine::Resources::Load("levels", "LevelCounter").has_value());
}

}  // namespace
