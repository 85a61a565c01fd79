// Stored values no game run would write: counters at the end of their range, times that are no
// times, unlock positions outside the catalogue, values of a key's wrong type, and values the
// current salts cannot decrypt. Each is handled with a log line and nothing earned is lost.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "content/Utils.h"
#include "engine/storage/PrefStore.h"
#include "play/CurrencyController.h"
#include "progress/ActionTime.h"
#include "progress/Prefs.h"
#include "progress/Saturating.h"
#include "progress/SecurePrefs.h"
#include "tests/progress/PrefsFixture.h"
#include "tests/support/FixturePack.h"

namespace {

constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN = std::numeric_limits<int32_t>::min();

TEST(SaturatingTest, SumsStopAtTheEndsOfTheRange) {
    struct Case {
        int32_t value;
        int64_t delta;
        int32_t sum;
        bool logged;
    };
    const Case cases[] = {
        {5, 3, 8, false},      {MAX, 1, MAX, true},       {MAX - 1, 1, MAX, false},
        {MIN, -1, MIN, true},  {0, INT64_MAX, MAX, true}, {0, INT64_MIN, MIN, true},
        {MAX, -MAX, 0, false}, {-5, 10, 5, false},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        EXPECT_EQ(Saturating::Add(c.value, c.delta, "coins"), c.sum) << c.value << " " << c.delta;
        EXPECT_EQ(engine::Log::Contains("coins"), c.logged) << c.value << " " << c.delta;
    }
}

using StoredValueFaults = PrefsFixture;

// Each counter the game raises, stored at its end, stays there (the sanitizer build aborts on
// a signed overflow, so this also proves none happens).
TEST_F(StoredValueFaults, CountersAtTheEndOfTheirRangeStayThere) {
    Prefs::coins = MAX;
    CurrencyController::CreditBalance(10);
    EXPECT_EQ(CurrencyController::GetBalance(), MAX);
    Prefs::coins = MIN;
    EXPECT_FALSE(CurrencyController::DebitBalance(3));
    EXPECT_EQ(CurrencyController::GetBalance(), MIN);

    SecurePrefs::SetInt("numof_enter_scene_Home", MAX);
    EXPECT_EQ(Prefs::AddToNumOfEnterScene("Home"), MAX);
    Store().SetInt("numhint_used_1_0_0", MAX);
    Prefs::AddToNumHint(1, 0, 0);
    EXPECT_EQ(Prefs::GetNumHint(1, 0, 0), MAX);
    EXPECT_TRUE(engine::Log::Contains("instead of overflowing"));
}

// Times that are not a number, before 1970 or far in the future read as absent: the rewarded
// video is available and no period arithmetic sees them.
TEST_F(StoredValueFaults, ImplausibleActionTimesReadAsAbsent) {
    for (const char* stored : {"nan", "inf", "-inf", "1e12", "-5", "1e308"}) {
        SCOPED_TRACE(stored);
        Store().SetString("rewarded_video_time", stored);
        engine::Log::Clear();
        EXPECT_TRUE(ActionTime::IsActionAvailable("rewarded_video", 30, true));
        EXPECT_EQ(ActionTime::GetActionTime("rewarded_video"), 0.0);
        EXPECT_EQ(ActionTime::GetActionDeltaTime("rewarded_video"), 0.0);
        EXPECT_TRUE(engine::Log::Contains("not a plausible time"));
    }
    // A real time of a moment ago still counts.
    ActionTime::SetActionTime("rewarded_video");
    EXPECT_FALSE(ActionTime::IsActionAvailable("rewarded_video", 30, true));
}

// Unlock positions outside the catalogue are clamped into it, with the key named.
TEST_F(StoredValueFaults, UnlockPositionsOutsideTheCatalogueAreClamped) {
    FixturePack::Sample().Use();
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    ASSERT_GT(worlds, 1);
    SecurePrefs::SetInt("unlocked_world", 9999);
    EXPECT_EQ(Prefs::unlockedWorld.Get(), worlds - 1);
    EXPECT_TRUE(engine::Log::Contains("\"unlocked_world\""));
    SecurePrefs::SetInt("unlocked_level", -7);
    EXPECT_EQ(Prefs::unlockedLevel.Get(), 0);

    const int32_t subworlds = Zenivo::Utils::GetNumSubworlds(1);
    struct Case {
        const char* stored;
        std::pair<int32_t, int32_t> read;
    };
    const Case cases[] = {
        {"-1|-1", {0, 0}},
        {"9999|0", {subworlds, 0}},  // one past the last chapter: the book is finished
        {"0|9999", {0, Zenivo::Utils::GetNumLevels(1, 0) - 1}},
        {"0|0", {0, 0}},
    };
    for (const Case& c : cases) {
        SecurePrefs::SetString("unlockedinfo_world_1", c.stored);
        engine::Log::Clear();
        EXPECT_EQ(Prefs::GetUnlockedSubworldAndLevel(1), c.read) << c.stored;
        EXPECT_EQ(engine::Log::Contains("\"unlockedinfo_world_1\""), std::string(c.stored) != "0|0")
            << c.stored;
    }
}

TEST_F(StoredValueFaults, ValuesAreCheckedAgainstTheirKeysType) {
    struct Case {
        const char* key;
        const char* value;
        bool ok;
    };
    const Case cases[] = {
        {"coins", "42", true},
        {"coins", "-3", false},  // a count is never below 0
        {"coins", "0", true},
        {"numhint_used_1_0_0", "-1", false},
        {"randomBibleProgress", "-2", false},
        {"unlockedinfo_world_3", "-1|0", true},
        {"lastWorldVisited", "-1", true},
        {"coins", "lots", false},
        {"coins", "99999999999", false},
        {"coins", "", false},
        {"music_enabled", "1", true},
        {"music_enabled", "yes", false},
        {"numof_enter_scene_Home", "3", true},
        {"numhint_used_1_0_0", "x", false},
        {"unlockedinfo_world_3", "2|5", true},
        {"unlockedinfo_world_3", "2", false},
        {"classic_worlds_completed", "1|5|7", true},
        {"classic_worlds_completed", "1|five", false},
        {"rewarded_video_time", "1700000000.5", true},
        {"rewarded_video_time", "nan", false},
        {"lastSceneVisited", "Home", true},
        {"some_new_key", "anything", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!Prefs::CheckValue(c.key, c.value).has_value(), c.ok)
            << c.key << " = " << c.value;
    }
}

// Values written under other salts are kept aside, never overwritten without a copy, and come
// back once the salts that wrote them are set again.
TEST_F(StoredValueFaults, ValuesOfOtherSaltsAreKeptAsideAndComeBack) {
    Prefs::coins = 500;
    Prefs::unlockedWorld = 12;
    Store().SetString("pan_word_indexes_v2_1_0_0", "1|0");  // clear text: never checked
    ASSERT_TRUE(Store().Save());

    SecurePrefs::Settings wrong;
    wrong.salt = 7;
    SecurePrefs::SetSettings(wrong);
    engine::Log::Clear();
    EXPECT_EQ(Prefs::CheckStoredValues(), 2);
    EXPECT_TRUE(engine::Log::Contains("2 stored value(s) cannot be decrypted"));
    EXPECT_EQ(CurrencyController::GetBalance(), 18);  // the default, as before
    CurrencyController::SetBalance(19);               // overwrites "coins" (only) and saves
    ASSERT_TRUE(Store().Save());

    // Reopened with the right salt again: the earlier values are back, the one written under the
    // wrong salt is kept aside in its turn.
    ASSERT_TRUE(Store().Open(dir));
    SecurePrefs::SetSettings({});
    GameState::unlockedWorld = -1;
    engine::Log::Clear();
    EXPECT_EQ(Prefs::CheckStoredValues(), 0);
    EXPECT_TRUE(engine::Log::Contains("back in use"));
    EXPECT_EQ(CurrencyController::GetBalance(), 500);
    EXPECT_EQ(SecurePrefs::GetInt("unlocked_world"), 12);
    EXPECT_EQ(Store().AsideTexts("coins").size(), 1u);
    ASSERT_TRUE(Store().Save());
    ASSERT_TRUE(Store().Open(dir));
    EXPECT_EQ(Prefs::CheckStoredValues(), 0);
    EXPECT_EQ(CurrencyController::GetBalance(), 500);
}

// Keys the game does not know (thousands of them, each with a value no salt decrypts) are not
// read or derived at start: the check counts only the game's keys. Such a key is still kept
// aside before the game ever overwrites it.
TEST_F(StoredValueFaults, KeysTheGameDoesNotKnowAreLeftAloneAtStart) {
    Prefs::coins = 500;
    for (int i = 0; i < 3000; ++i) Store().SetString("junk_" + std::to_string(i), "bm90IG91cnM=");
    Store().SetString("verse_state_1_0_0", "bm90IG91cnM=");  // a game family, unreadable
    ASSERT_TRUE(Store().Save());
    ASSERT_TRUE(Store().Open(dir));
    engine::Log::Clear();
    EXPECT_EQ(Prefs::CheckStoredValues(), 1);
    EXPECT_EQ(Store().AsideTexts("verse_state_1_0_0").size(), 1u);
    EXPECT_TRUE(Store().AsideTexts("junk_7").empty());
    EXPECT_EQ(CurrencyController::GetBalance(), 500);
    SecurePrefs::SetInt("junk_7", 3);
    EXPECT_EQ(Store().AsideTexts("junk_7"), std::vector<std::string>{"bm90IG91cnM="});
    EXPECT_EQ(SecurePrefs::GetInt("junk_7"), 3);
    SecurePrefs::SetInt("junk_7", 4);  // readable now: nothing more kept
    EXPECT_EQ(Store().AsideTexts("junk_7").size(), 1u);
}

}  // namespace
