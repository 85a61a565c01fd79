// The full save: every level done in the three random modes but the last, classic unlocked to
// it, a wheel order for every level, counters that agree with the files; never over a save.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "content/Utils.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "scenes/ServicesSetup.h"
#include "services/DayAction.h"
#include "tests/support/FixturePack.h"
#include "tools/fullsave/FullSave.h"

namespace {

// Each test gets a temporary folder of its own and the sample pack. The store and the data root
// are shared by the whole process, so TearDown closes the one and resets the other before it
// removes the folder; otherwise a later test would start with paths into a folder that is gone.
class FullSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the new name over the six X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/velmora-fullsave-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(FixturePack::Sample().Ok()) << FixturePack::Sample().Error();
        FixturePack::Sample().Use();
        SecurePrefs::SetSettings({});
        RandomProgressController::SetCurrentMode(ModeType::CLASSIC);
    }
    void TearDown() override {
        engine::PrefStore::Instance().Close();
        engine::PrefStore::Instance().DeleteAll();
        engine::DataFolder::SetRoot({});
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(FullSaveTest, EveryLevelButTheLastIsDoneAndTheCountersAgree) {
    // The save is written first; only then are the store and the data root pointed at the folder,
    // because the readers below take no path.
    const FullSave::Report report = FullSave::Write(dir);
    ASSERT_TRUE(report.ok) << report.error;
    ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
    engine::DataFolder::SetRoot(dir);

    // The walks below start at world 1, so world 0 stays out of every count made here.
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    // The sample pack's last verse is the last level of its last chapter with levels.
    int32_t lastWorld = 0, lastSub = 0, lastLevel = 0, books = 0;
    // Each chapter with levels overwrites the three "last" values, so the final one stands. Levels
    // count from 0: a chapter of 5 gives lastLevel 4. A world counts as a book only when it has
    // levels.
    for (int32_t w = 1; w < worlds; ++w) {
        books += Zenivo::Utils::GetNumLevelsInWorld(w) > 0;
        for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s) {
            if (Zenivo::Utils::GetNumLevels(w, s) > 0) {
                lastWorld = w;
                lastSub = s;
                lastLevel = Zenivo::Utils::GetNumLevels(w, s) - 1;
            }
        }
    }
    // With a single book the expected books - 1 would be 0, and a save with no finished book would
    // pass.
    ASSERT_GT(books, 1);
    // Emptied here so that the search for "set from the file" further down sees only what the two
    // controllers log.
    engine::Log::Clear();
    RandomProgressController progress;
    int32_t levels = 0, pan = 0;
    for (int32_t w = 1; w < worlds; ++w) {
        for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s) {
            for (int32_t l = 0; l < Zenivo::Utils::GetNumLevels(w, s); ++l) {
                const bool last = w == lastWorld && s == lastSub && l == lastLevel;
                for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
                    EXPECT_EQ(progress.IsVerseDone(mode, w, s, l), !last)
                        << w << ":" << s << ":" << l;
                }
                levels += !last;
                // The last level counts here too, unlike in levels: being undone does not spare it
                // a wheel order. So pan should come out one higher than levels.
                pan += !Prefs::GetPanWordIndexes(w, s, l).empty();
            }
        }
    }
    EXPECT_EQ(report.levels, levels);
    EXPECT_EQ(pan, Zenivo::Utils::GetTotalNumLevels() - Zenivo::Utils::GetNumLevelsInWorld(0));
    // The one verse left over is enough to keep its world, and with it the whole of book mode,
    // from being done.
    EXPECT_EQ(progress.UndoneInWorld(ModeType::BIBLE, lastWorld), 1);
    EXPECT_FALSE(progress.AreAllBooksDoneInBookMode());
    EXPECT_EQ(progress.GetDoneLevelsCountInBibleMode(), levels);
    // The counters are what the files record: the first read at a start changes nothing.
    EXPECT_EQ(Prefs::randomBibleProgress.Get(), report.verses);
    EXPECT_EQ(Prefs::randomBookProgress.Get(), books - 1);
    // A second controller starts with nothing read, and one question in each mode is enough to
    // make it look at its records.
    RandomProgressController started;
    for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
        started.IsVerseDone(mode, 1, 0, 0);
    }
    EXPECT_FALSE(engine::Log::Contains("set from the file"));
    // Classic: unlocked to the last verse, every other book completed.
    EXPECT_EQ(SecurePrefs::GetInt("unlocked_world"), lastWorld);
    EXPECT_EQ(SecurePrefs::GetInt("unlocked_sub_world"), lastSub);
    EXPECT_EQ(SecurePrefs::GetInt("unlocked_level"), lastLevel);
    // Worlds 1 to worlds - 1 make worlds - 1 in all, and the one still in progress takes off
    // another: 10 worlds would give 8. Worlds without levels count here, though they do not count
    // in books.
    EXPECT_EQ(static_cast<int32_t>(Prefs::GetClassicWorldsCompleted().size()), worlds - 2);
    // A completed world is unlocked to one past its last chapter: with 50 chapters, indexes 0 to
    // 49, the value is 50.
    EXPECT_EQ(Prefs::GetUnlockedSubworldAndLevel(1).first, Zenivo::Utils::GetNumSubworlds(1));
    EXPECT_EQ(Prefs::GetUnlockedSubworldAndLevel(lastWorld), std::make_pair(lastSub, lastLevel));
    // A returning player: How to play seen, yesterday's reward taken (today's is still due).
    EXPECT_TRUE(Prefs::introHelpShown.Get());
    EXPECT_EQ(Prefs::GetDayAction(ServicesSetup::DAILY_ACTION), DayAction::Today() - 1);
}

TEST_F(FullSaveTest, AFolderHoldingASaveIsLeftAlone) {
    // Either file alone must be enough for the folder to count as holding a save, so the folder is
    // emptied before each pass.
    for (const char* name : {"prefs.sqlite", "randomBible.txt"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataFolder::SetRoot(dir);
        ASSERT_TRUE(engine::DataFolder::WriteAllText(name, "a player's save"));
        const FullSave::Report report = FullSave::Write(dir);
        EXPECT_FALSE(report.ok);
        EXPECT_NE(report.error.find("never overwritten"), std::string::npos) << report.error;
        std::ifstream in(dir / name);
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "a player's save");
    }
}

}  // namespace

namespace {

TEST_F(FullSaveTest, ANewFolderIsPrivateToItsPlayer) {
    // Only the parent exists, so Write has to create this folder and its permissions are of its
    // own making.
    const std::filesystem::path fresh = dir / "player";
    const FullSave::Report report = FullSave::Write(fresh);
    ASSERT_TRUE(report.ok) << report.error;
    const auto perms = std::filesystem::status(fresh).permissions();
    // The mask keeps the group and others bits: mode 0700 leaves nothing, while 0755 would leave
    // 0055 and fail.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

}  // namespace
