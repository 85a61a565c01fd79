// The verses kept with the preview's heart.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "progress/Favourites.h"
#include "progress/SecurePrefs.h"
#include "tests/progress/PrefsFixture.h"

namespace {

using FavouritesTest = PrefsFixture;
using V = Favourites::Verse;

// Add and Remove return true only when they change the list. The three adds come back in reverse
// order, so a new verse goes to the front.
TEST_F(FavouritesTest, KeptNewestFirstRemovedAndToggled) {
    EXPECT_TRUE(Favourites::All().empty());
    // The fields are book, chapter, first verse and last verse; the book counts from 1 and the
    // rest from 0, so John 3:16 is 43, 2, 15, 15.
    EXPECT_TRUE(Favourites::Add({43, 2, 15, 15}));   // John 3:16
    EXPECT_TRUE(Favourites::Add({19, 22, 0, 0}));    // Psalm 23:1
    EXPECT_FALSE(Favourites::Add({43, 2, 15, 15})) << "kept once";
    EXPECT_TRUE(Favourites::Add({1, 0, 0, 0}));
    EXPECT_EQ(Favourites::All(), (std::vector<V>{{1, 0, 0, 0}, {19, 22, 0, 0}, {43, 2, 15, 15}}));
    EXPECT_TRUE(Favourites::Remove({19, 22, 0, 0}));
    EXPECT_FALSE(Favourites::Remove({19, 22, 0, 0}));
    EXPECT_FALSE(Favourites::Has({19, 22, 0, 0}));
    EXPECT_TRUE(Favourites::Has({43, 2, 15, 15}));
    // The second verse of a two-verse level is its own entry.
    EXPECT_TRUE(Favourites::Toggle({43, 10, 34, 35}));
    // All four fields must match: 34 to 35 is kept, so 34 to 34 is not found.
    EXPECT_FALSE(Favourites::Has({43, 10, 34, 34}));
    // Toggle returns the state it leaves: true after adding, false after removing.
    EXPECT_FALSE(Favourites::Toggle({43, 10, 34, 35}));
    EXPECT_EQ(Favourites::All(), (std::vector<V>{{1, 0, 0, 0}, {43, 2, 15, 15}}));
}

TEST_F(FavouritesTest, EntriesThatDoNotReadAreSkippedAndTheLimitDropsTheOldest) {
    SecurePrefs::SetString(Favourites::KEY, "1.0.0.0|nonsense|2.1|3.-1.0.0|4.0.1.1|1.0.0.0");
    EXPECT_EQ(Favourites::All(), (std::vector<V>{{4, 0, 1, 1}, {1, 0, 0, 0}}));
    EXPECT_TRUE(engine::Log::Contains("no verse"));
    // LIMIT further adds push out both verses read above; the last index is LIMIT - 1, hence 499
    // at the front.
    for (int32_t i = 0; i < static_cast<int32_t>(Favourites::LIMIT); ++i) {
        Favourites::Add({5, 0, i, i});
    }
    const auto all = Favourites::All();
    EXPECT_EQ(all.size(), Favourites::LIMIT);
    EXPECT_FALSE(Favourites::Has({1, 0, 0, 0})) << "the oldest went";
    EXPECT_EQ(all.front(), (V{5, 0, 499, 499}));
}

TEST_F(FavouritesTest, TheyLiveInThePreferenceStoreAndComeBackWithItsBackup) {
    Favourites::Add({43, 2, 15, 15});
    Favourites::Add({19, 22, 0, 0});
    ASSERT_TRUE(SecurePrefs::Save());
    // Closed before the copy, so the file is not in use while it is duplicated.
    engine::PrefStore::Instance().Close();
    // A backup: the store's file copied aside.
    const std::filesystem::path store = dir / "prefs.sqlite";
    const std::filesystem::path backup = dir / "backup.sqlite";
    std::filesystem::copy_file(store, backup);
    ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
    Favourites::Remove({43, 2, 15, 15});
    Favourites::Remove({19, 22, 0, 0});
    ASSERT_TRUE(SecurePrefs::Save());
    engine::PrefStore::Instance().Close();
    ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
    // This must be empty, or the verses found after the restore would not prove that they came
    // from the backup.
    EXPECT_TRUE(Favourites::All().empty());
    engine::PrefStore::Instance().Close();
    // Restored: the kept verses are back, in order.
    std::filesystem::copy_file(backup, store, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
    EXPECT_EQ(Favourites::All(), (std::vector<V>{{19, 22, 0, 0}, {43, 2, 15, 15}}));
}

}  // namespace
