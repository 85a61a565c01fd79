// Typed accessors: defaults, list forms, clear keys and the increments.
#include <gtest/gtest.h>

#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "tests/progress/PrefsFixture.h"

namespace {

using PrefsTest = PrefsFixture;

TEST_F(PrefsTest, PropertiesHaveTheirDefaultsAndStoreEncrypted) {
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "Home");
    EXPECT_EQ(Prefs::lastModeUsed.Get(), 0);
    EXPECT_EQ(Prefs::lastWorldVisited.Get(), -1);
    EXPECT_EQ(Prefs::lastSubworldVisited.Get(), -1);
    EXPECT_EQ(Prefs::extraTarget.Get(), 5);
    EXPECT_TRUE(Prefs::musicEnabled.Get());
    EXPECT_TRUE(Prefs::soundEnabled.Get());
    EXPECT_FALSE(Prefs::introHelpShown.Get());
    EXPECT_EQ(Prefs::GetDayAction("daily_gift"), -1);

    Prefs::lastSceneVisited = "SelectMode";
    Prefs::randomBookProgress = 3;
    Prefs::soundEnabled = false;
    // The accessor converts to its value type, so this assignment reads the preference back.
    std::string scene = Prefs::lastSceneVisited;
    EXPECT_EQ(scene, "SelectMode");
    EXPECT_EQ(static_cast<int32_t>(Prefs::randomBookProgress), 3);
    EXPECT_FALSE(Prefs::soundEnabled);
    // Reading the store directly skips decryption, so the raw text must differ from the value that
    // was set.
    EXPECT_NE(Store().GetString("lastSceneVisited"), "SelectMode");
    EXPECT_NE(Store().GetString("randomBookProgress"), "3");
}

TEST_F(PrefsTest, ClassicWorldsCompletedKeepsFirstCompletionOrderOnce) {
    EXPECT_TRUE(Prefs::GetClassicWorldsCompleted().empty());
    // A world already in the list is neither added again nor moved: 5, 2, 5, 12, 2 leaves 5, 2,
    // 12.
    for (int world : {5, 2, 5, 12, 2}) Prefs::SetClassicWorldsCompleted(world);
    EXPECT_EQ(Prefs::GetClassicWorldsCompleted(), (std::vector<std::string>{"5", "2", "12"}));
    EXPECT_EQ(SecurePrefs::GetString("classic_worlds_completed"), "5|2|12");
}

TEST_F(PrefsTest, PanWordIndexesAreAClearList) {
    EXPECT_TRUE(Prefs::GetPanWordIndexes(1, 2, 3).empty());
    Prefs::SetPanWordIndexes(1, 2, 3, {3, 7, 12});
    // The three numbers become part of the key, and the list is stored unencrypted, so the raw
    // text can be compared.
    EXPECT_EQ(Store().GetString("pan_word_indexes_v2_1_2_3"), "3|7|12");
    EXPECT_EQ(Prefs::GetPanWordIndexes(1, 2, 3), (std::vector<int32_t>{3, 7, 12}));
    Prefs::SetPanWordIndexes(1, 2, 3, {});
    // The default shows that saving an empty list still writes the key; a deleted key would return
    // "absent".
    EXPECT_EQ(Store().GetString("pan_word_indexes_v2_1_2_3", "absent"), "");
    EXPECT_TRUE(Prefs::GetPanWordIndexes(1, 2, 3).empty());

    // One bad piece makes the whole list empty, and the log line names the key that held it.
    Store().SetString("pan_word_indexes_v2_1_2_4", "3|x|1");
    EXPECT_TRUE(Prefs::GetPanWordIndexes(1, 2, 4).empty());
    EXPECT_TRUE(engine::Log::Contains("\"pan_word_indexes_v2_1_2_4\""));
}

TEST_F(PrefsTest, HintsAndSceneEntriesCountUp) {
    EXPECT_EQ(Prefs::GetNumHint(0, 0, 1), 0);
    Prefs::AddToNumHint(0, 0, 1);
    Prefs::AddToNumHint(0, 0, 1);
    EXPECT_EQ(Prefs::GetNumHint(0, 0, 1), 2);
    // The hint counter is a plain integer in the store, not encrypted text.
    EXPECT_TRUE(Store().IsInt("numhint_used_0_0_1"));
    // Level 10 has its own counter, although its key begins with the whole key of level 1.
    EXPECT_EQ(Prefs::GetNumHint(0, 0, 10), 0);

    // The increment returns the new count, so the first entry gives 1.
    EXPECT_EQ(Prefs::AddToNumOfEnterScene("Home"), 1);
    EXPECT_EQ(Prefs::AddToNumOfEnterScene("Home"), 2);
    EXPECT_EQ(Prefs::GetNumOfEnterScene("Home"), 2);
    EXPECT_EQ(Prefs::GetNumOfEnterScene("MainEx"), 0);
}

TEST_F(PrefsTest, ExtraWordsArePerLevelArrays) {
    EXPECT_TRUE(Prefs::GetExtraWords(1, 0, 0).empty());
    ASSERT_TRUE(Prefs::SetExtraWords(1, 0, 0, {"god", "dog"}));
    EXPECT_EQ(Prefs::GetExtraWords(1, 0, 0), (std::vector<std::string>{"god", "dog"}));
    // A neighbouring level has its own list and does not see these words.
    EXPECT_TRUE(Prefs::GetExtraWords(1, 0, 1).empty());
    ASSERT_TRUE(Prefs::SetAnsweredExtras({"sea"}));
    EXPECT_EQ(Prefs::GetAnsweredExtras(), std::vector<std::string>{"sea"});
}

}  // namespace

namespace {

using UnlockCacheTest = PrefsFixture;

TEST_F(UnlockCacheTest, TheUnlockPositionIsReadOnceAndWrittenThrough) {
    EXPECT_EQ(Prefs::unlockedWorld.Get(), 0);  // absent: 0, and now cached
    EXPECT_EQ(GameState::unlockedWorld, 0);
    // This write goes past the accessor, so GameState still holds 0 and the next read returns that
    // instead of 4.
    SecurePrefs::SetInt("unlocked_world", 4);  // behind the cache's back
    EXPECT_EQ(Prefs::unlockedWorld.Get(), 0);
    // Setting the cache back to -1 forces a new read, which now finds the 4.
    GameState::unlockedWorld = -1;
    EXPECT_EQ(Prefs::unlockedWorld.Get(), 4);
    // Assigning through the accessor updates both the cache and the stored value, so the two
    // agree.
    Prefs::unlockedLevel = 7;
    EXPECT_EQ(GameState::unlockedLevel, 7);
    EXPECT_EQ(SecurePrefs::GetInt("unlocked_level"), 7);
    // Each part is cached separately: writing the level leaves the subworld unread.
    EXPECT_EQ(GameState::unlockedSubWorld, -1);
}

TEST_F(UnlockCacheTest, PerWorldUnlockInfoReplacesTheCachedSubworldAndLevel) {
    // The nines stand for another world's cached position. World 3 has nothing stored, so the call
    // must overwrite them with 0 and 0, not leave them.
    GameState::unlockedSubWorld = 9;
    GameState::unlockedLevel = 9;
    EXPECT_EQ(Prefs::GetUnlockedSubworldAndLevel(3), std::make_pair(0, 0));
    EXPECT_EQ(GameState::unlockedSubWorld, 0);
    EXPECT_EQ(GameState::unlockedLevel, 0);

    GameState::unlockedSubWorld = 2;
    GameState::unlockedLevel = 11;
    // Only the world is passed; the subworld and level are taken from GameState, so they must be
    // set first. Here 2 and 11 are stored as "2|11".
    Prefs::SetUnlockedSubworldAndLevel(3);
    EXPECT_EQ(SecurePrefs::GetString("unlockedinfo_world_3"), "2|11");
    // With the cache emptied, the 2 and 11 below can only come from the stored text.
    GameState::unlockedSubWorld = GameState::unlockedLevel = -1;
    EXPECT_EQ(Prefs::GetUnlockedSubworldAndLevel(3), std::make_pair(2, 11));
    EXPECT_EQ(GameState::unlockedLevel, 11);

    // A text without two numbers counts as position 0, 0, and the log names its key.
    for (const char* bad : {"2", "a|b", ""}) {
        SecurePrefs::SetString("unlockedinfo_world_4", bad);
        engine::Log::Clear();
        EXPECT_EQ(Prefs::GetUnlockedSubworldAndLevel(4), std::make_pair(0, 0)) << bad;
        EXPECT_TRUE(engine::Log::Contains("\"unlockedinfo_world_4\""));
    }
}

}  // namespace
