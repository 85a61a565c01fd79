/*
 * Reads the catalogue, levels and word lists of a sample pack through Utils and compares them with
 * known values. Utils works on whichever pack is in use for the whole program, so the fixture
 * selects the sample before each test. The last test switches packs midway to show that answers
 * held from the old one are dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Utils.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "tests/support/FixturePack.h"

using Zenivo::Utils;

namespace {

class UtilsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pack->Ok()) << pack->Error();
        // Selected anew for each test, because ChangingThePackDropsWhatWasCached leaves a missing
        // pack in use.
        pack->Use();
        // The log is shared too; clearing it keeps messages from earlier tests out of the Contains
        // checks.
        engine::Log::Clear();
    }
    const FixturePack* pack = &FixturePack::Sample();
};

TEST_F(UtilsTest, CatalogueCountsOfTheFixture) {
    EXPECT_EQ(Utils::GetNumWorlds(), 67);
    EXPECT_EQ(Utils::GetNumSubworlds(0), 2);
    EXPECT_EQ(Utils::GetNumSubworlds(1), 1);
    EXPECT_EQ(Utils::GetNumSubworlds(19), 23);
    // A subworld may be listed with no levels: world 19 has 23 subworlds, and levels are found in
    // the last, index 22, but not in the first.
    EXPECT_EQ(Utils::GetNumLevels(19, 0), 0);
    EXPECT_EQ(Utils::GetNumLevels(19, 22), 3);
    EXPECT_EQ(Utils::GetNumLevels(43, 10), 1);
    EXPECT_EQ(Utils::GetNumLevelsInWorld(1), 5);
    EXPECT_EQ(Utils::GetNumLevelsInWorld(52), 2);
    // A world whose list is empty counts no levels.
    EXPECT_EQ(Utils::GetNumSubworlds(2), 0);
    EXPECT_EQ(Utils::GetNumLevelsInWorld(2), 0);
}

TEST_F(UtilsTest, TotalIsTheSumOverWorlds) {
    int32_t sum = 0;
    for (int32_t w = 0; w < Utils::GetNumWorlds(); ++w) sum += Utils::GetNumLevelsInWorld(w);
    EXPECT_EQ(Utils::GetTotalNumLevels(), sum);
    EXPECT_EQ(Utils::GetTotalNumLevels(), 13);
}

TEST_F(UtilsTest, IndicesOutsideTheCatalogueCountZeroAndLog) {
    // With 67 worlds the valid indices are 0 to 66, so 67 is the first one outside. World 1 has a
    // single subworld, which makes subworld 1 the first outside there.
    EXPECT_EQ(Utils::GetNumSubworlds(67), 0);
    EXPECT_EQ(Utils::GetNumSubworlds(-1), 0);
    EXPECT_EQ(Utils::GetNumLevels(1, 1), 0);
    EXPECT_EQ(Utils::GetNumLevelsInWorld(99), 0);
    EXPECT_TRUE(engine::Log::Contains("world 67"));
    EXPECT_TRUE(engine::Log::Contains("subworld 1"));
}

TEST_F(UtilsTest, PathForms) {
    // The numbers go into the path as they are, counted from 0 and without padding.
    EXPECT_EQ(Utils::LevelPath(1, 0, 3), "Custom/World_1/SubWorld_0/Level_3");
    EXPECT_EQ(Utils::LevelPath(12, 10, 12), "Custom/World_12/SubWorld_10/Level_12");
    EXPECT_EQ(Utils::WordCollectionPath(7), "Database/bible/7");
    EXPECT_EQ(Utils::DictionaryCollectionPath(2), "Database/dict/2");
}

TEST_F(UtilsTest, LoadReadsTheRecordAtItsPath) {
    const auto level = Utils::Load(1, 0, 3);
    ASSERT_TRUE(level.has_value());
    // Verse ids count from 0 within the chapter: Gen 1:4 has id 3 and Jhn 11:35 has id 34.
    // Subworlds do the same with chapters, so John 11 is subworld 10.
    EXPECT_EQ(level->firstVerseID, 3);
    EXPECT_EQ(level->firstVerse.rfind("Gen 1:4 And God saw the light", 0), 0u);
    EXPECT_FALSE(level->IsTwoVerse());

    // Jhn 11:35 is short, and the level holds the next verse as well, with an id one higher.
    const auto pair = Utils::Load(43, 10, 0);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->firstVerse, "Jhn 11:35 Jesus wept.");
    EXPECT_EQ(pair->firstVerseID, 34);
    EXPECT_EQ(pair->secondVerse, "Jhn 11:36 Then said the Jews, Behold how he loved him!");
    EXPECT_EQ(pair->secondVerseID, 35);

    const auto intro = Utils::Load(0, 1, 0);
    ASSERT_TRUE(intro.has_value());
    EXPECT_EQ(intro->firstVerse, "Int 2:1 The LORD is my shepherd; I shall not want.");
    EXPECT_EQ(intro->firstVerseID, 0);
}

TEST_F(UtilsTest, LoadOfAMissingPathYieldsNothingAndALogLine) {
    // World 1 has 5 levels, all in its one subworld, so level 5 is one past the last.
    EXPECT_FALSE(Utils::Load(1, 0, 5).has_value());
    EXPECT_TRUE(engine::Log::Contains("Custom/World_1/SubWorld_0/Level_5"));
}

TEST_F(UtilsTest, WordListsAndLookups) {
    const auto dict = Utils::GetDictionaryCollection(5);
    ASSERT_TRUE(dict.has_value());
    // The collection number is the word length, and the words come back in alphabetical order.
    EXPECT_EQ(dict->words, (std::vector<std::string>{"earth", "light", "zebra"}));

    const auto bible = Utils::GetWordCollection(5);
    ASSERT_TRUE(bible.has_value());
    EXPECT_TRUE(std::is_sorted(bible->words.begin(), bible->words.end()));
    EXPECT_NE(std::find(bible->words.begin(), bible->words.end(), "jesus"), bible->words.end());

    EXPECT_TRUE(Utils::InWordCollection("jesus"));
    // Lookups ignore case, and the two lists stay separate: "jesus" is only in the Bible list,
    // "zebra" only in the dictionary.
    EXPECT_TRUE(Utils::InWordCollection("JeSuS"));
    EXPECT_FALSE(Utils::InWordCollection("zebra"));
    EXPECT_TRUE(Utils::InDictionaryCollection("Zebra"));
    EXPECT_FALSE(Utils::InDictionaryCollection("jesus"));
    // A length without a collection, such as 1 or 8, gives a plain miss.
    EXPECT_FALSE(Utils::InWordCollection("x"));
    EXPECT_FALSE(Utils::GetWordCollection(8).has_value());
}

TEST_F(UtilsTest, ChangingThePackDropsWhatWasCached) {
    // These two calls must come before the switch: they make Utils read the sample, so a value
    // kept too long would show up below as 13 levels or a found "jesus".
    EXPECT_EQ(Utils::GetTotalNumLevels(), 13);
    EXPECT_TRUE(Utils::InWordCollection("jesus"));
    {
        FixturePack other({"Ge1:1 In the beginning God created the heaven and the earth."});
        ASSERT_TRUE(other.Ok()) << other.Error();
        other.Use();
        EXPECT_EQ(Utils::GetTotalNumLevels(), 3);
        EXPECT_FALSE(Utils::InWordCollection("jesus"));
    }
    // A path without a pack must empty the answers too, instead of leaving those of the last good
    // pack.
    engine::Resources::SetPackFile(pack->Folder() + "/missing.pack");
    EXPECT_EQ(Utils::GetNumWorlds(), 0);
    EXPECT_EQ(Utils::GetTotalNumLevels(), 0);
    EXPECT_FALSE(Utils::Load(0, 0, 0).has_value());
    EXPECT_FALSE(Utils::InWordCollection("jesus"));
}

}  // namespace
