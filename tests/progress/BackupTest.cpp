// Backups: the whole save (every stored value, new keys included, and the progress files) goes
// round trip; a damaged, foreign or newer-format file is refused before anything changes; a
// restore keeps the save it replaces as *.before-restore.
#include "progress/Backup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "tests/progress/PrefsFixture.h"

namespace {

// Adds one helper to PrefsFixture. The tests compare the live save through Prefs, SecurePrefs and
// Store(), and the progress files through FileText.
class BackupTest : public PrefsFixture {
  protected:
    // A missing file comes back as the text "<absent>", so one EXPECT_EQ can check either content
    // or absence, and an empty file still reads differently from a missing one.
    std::string FileText(const std::string& name) {
        auto text = engine::DataFolder::ReadAllText(name);
        return text ? *text : "<absent>";
    }
};

TEST_F(BackupTest, TheWholeSaveGoesRoundTripAndTheReplacedSaveIsKeptAside) {
    Prefs::coins = 321;
    SecurePrefs::SetString("favourite_verses", "Joh3:16|Ps23:1");  // a key added later rides along
    // These two go straight into the store, as an int and a float, so the round trip has to keep
    // value types as well as the keys written through Prefs and SecurePrefs.
    Store().SetInt("plain_count", 7);
    Store().SetFloat("rewarded_video_time", 1.5f);
    ASSERT_TRUE(engine::DataFolder::WriteAllText(RandomProgressController::BIBLE_FILE, "|1.0.0|"));
    const std::string backup = Backup::Make();
    EXPECT_FALSE(Backup::Check(backup).has_value());

    // Play on, then restore.
    Prefs::coins = 5;
    SecurePrefs::DeleteKey("favourite_verses");
    Store().SetString("later_key", "x");
    ASSERT_TRUE(engine::DataFolder::WriteAllText(RandomProgressController::BIBLE_FILE, "|1.0.0|1.0.1|"));
    // BOOK_FILE did not exist when the backup was made, so restoring has to remove it again, not
    // just overwrite the files the backup holds.
    ASSERT_TRUE(engine::DataFolder::WriteAllText(RandomProgressController::BOOK_FILE, "|\n"));
    // Check and Restore return the problem found, so an empty result means success.
    ASSERT_FALSE(Backup::Restore(backup).has_value());
    EXPECT_EQ(Prefs::coins.Get(), 321);
    EXPECT_EQ(SecurePrefs::GetString("favourite_verses"), "Joh3:16|Ps23:1");
    EXPECT_EQ(Store().GetInt("plain_count"), 7);
    EXPECT_FLOAT_EQ(Store().GetFloat("rewarded_video_time"), 1.5f);
    EXPECT_FALSE(Store().HasKey("later_key"));
    EXPECT_EQ(FileText(RandomProgressController::BIBLE_FILE), "|1.0.0|");
    EXPECT_EQ(FileText(RandomProgressController::BOOK_FILE), "<absent>");
    // The replaced save, whole, beside it.
    EXPECT_EQ(FileText(std::string(RandomProgressController::BIBLE_FILE) + ".before-restore"),
              "|1.0.0|1.0.1|");
    EXPECT_EQ(FileText(std::string(RandomProgressController::BOOK_FILE) + ".before-restore"), "|\n");
    // The store is opened by folder and looks for prefs.sqlite in it, so the kept copy needs a
    // folder of its own and its plain name back before it can be read.
    std::filesystem::create_directories(dir / "old");
    std::filesystem::copy_file(dir / "prefs.sqlite.before-restore", dir / "old" / "prefs.sqlite");
    engine::PrefStore old;
    ASSERT_TRUE(old.Open(dir / "old", engine::PrefStore::Access::Inspect));
    EXPECT_EQ(old.GetString("later_key"), "x");
    // And on disk: a fresh open reads the restored values.
    ASSERT_TRUE(Store().Open(dir));
    EXPECT_EQ(Prefs::coins.Get(), 321);
}

TEST_F(BackupTest, DamagedForeignAndNewerFilesAreRefusedAndChangeNothing) {
    Prefs::coins = 40;
    const std::string good = Backup::Make();
    nlohmann::json newer = nlohmann::json::parse(good);
    // Only the version is raised and the digest stays as it was; the refusal must still speak of a
    // newer version, not of damage.
    newer["version"] = Backup::VERSION + 1;
    std::string tampered = good;
    const size_t digit = tampered.find("\"digest\"");
    // Swapping in 'a', or 'b' where an 'a' already stands, guarantees a real change. In compact
    // JSON, offset 12 from the key's opening quote is the third character of the value, so the
    // text still parses and only the digest is wrong.
    tampered[digit + 12] = tampered[digit + 12] == 'a' ? 'b' : 'a';
    nlohmann::json foreign = {{"format", "other-game"}, {"version", 1}};
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"not JSON", "PK\x03\x04 a zip file", "not a Velmora backup"},
        {"another program's file", foreign.dump(), "not a Velmora backup"},
        {"a changed digest", tampered, "damaged"},
        {"a cut-short copy", good.substr(0, good.size() / 2), "not a Velmora backup"},
        {"a newer format", newer.dump(), "newer version"},
    };
    // The good backup holds 40 coins and no BIBLE_FILE. With 41 coins and a file now in place,
    // even a partly applied restore would show up in the checks below.
    Prefs::coins = 41;
    ASSERT_TRUE(engine::DataFolder::WriteAllText(RandomProgressController::BIBLE_FILE, "|2.0.0|"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto problem = Backup::Restore(c.text);
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find(c.says), std::string::npos) << *problem;
        EXPECT_EQ(Prefs::coins.Get(), 41);
        EXPECT_EQ(FileText(RandomProgressController::BIBLE_FILE), "|2.0.0|");
        // The copy kept aside belongs to a restore that goes ahead; a refusal must come before it
        // is made.
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite.before-restore"));
    }
}

}  // namespace
