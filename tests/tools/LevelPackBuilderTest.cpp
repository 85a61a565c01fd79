/*
 * Checks the level pack builder and the pack reports, from verse lines to the content the game
 * reads back. The fixture tests share the sample pack and compare its levels, word lists and
 * reports with fixed values or with what the levels themselves hold. The remaining tests make
 * packs of their own, good and bad, and look at the content, the error text and the files left on
 * disk. Utils reads from the pack last put to use, so a test checks Ok() and calls Use() before
 * its lookups.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/Utils.h"
#include "engine/storage/ResourcePack.h"
#include "tests/support/FixturePack.h"
#include "tools/levels/LevelPackBuilder.h"
#include "tools/levels/PackReport.h"

namespace fs = std::filesystem;
using Zenivo::Utils;

namespace {

// Splits the words a level stores joined by '|'. Empty pieces are dropped, so "in||the" gives in
// and the, and an empty string gives no items.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> items;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, '|');) {
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

// Puts the shared sample pack to use again before each test, since other tests switch the game to
// packs of their own that are removed when they end. A fatal failure in SetUp skips the test body,
// so nothing is looked up in a pack that was not built.
class LevelPackBuilderTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pack->Ok()) << pack->Error();
        pack->Use();
    }
    const FixturePack* pack = &FixturePack::Sample();
};

// World 0 is the introduction and the books follow from 1. An entry of verseCounts is the number
// of levels in one subworld: chapter 5 sits at index 4, and the chapters before it keep a zero so
// that the index still follows the chapter number.
TEST_F(LevelPackBuilderTest, GroupsShortVersesWithTheNextOfTheirChapter) {
    EXPECT_EQ(Utils::GetLevelCounter().worlds.size(), 67u);
    EXPECT_EQ(Utils::GetLevelCounter().worlds[0].verseCounts, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(Utils::GetLevelCounter().worlds[52].verseCounts,
              (std::vector<int32_t>{0, 0, 0, 0, 2}));

    // "Rejoice evermore." has one hidden word, so verse 17 joins it; verse 18 stands alone.
    const auto joined = Utils::Load(52, 4, 0);
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(joined->firstVerse, "1Ts 5:16 Rejoice evermore.");
    EXPECT_EQ(joined->secondVerse, "1Ts 5:17 Pray without ceasing.");
    EXPECT_EQ(joined->regularWordsString, "rejoice|pray|without|ceasing");
    const auto alone = Utils::Load(52, 4, 1);
    ASSERT_TRUE(alone.has_value());
    // Verse IDs count from 0, so verse 18 has ID 17.
    EXPECT_EQ(alone->firstVerseID, 17);
    EXPECT_FALSE(alone->IsTwoVerse());

    // The introduction holds Genesis 1:1 under its own reference.
    const auto intro = Utils::Load(0, 0, 0);
    ASSERT_TRUE(intro.has_value());
    EXPECT_EQ(intro->firstVerse, "Int 1:1 In the beginning God created the heaven and the earth.");
    // "beginning" is missing because its nine letters exceed the limit of seven, and the repeated
    // "the" is listed once.
    EXPECT_EQ(intro->regularWordsString, "in|the|god|created|heaven|and|earth");
    // The pool holds a letter as often as the word needing it most does: e twice for "created" and
    // "heaven", the others once, 13 letters in all.
    EXPECT_EQ(intro->allLettersString, "intheegodcrav");
}

// Walks the books from world 1, since the introduction repeats verses of Genesis. The multiset
// keeps repeats, so a verse placed in two levels fails the comparison just as a missing one does.
TEST_F(LevelPackBuilderTest, EveryVerseIsInExactlyOneLevel) {
    std::multiset<std::string> references;
    for (int32_t w = 1; w < Utils::GetNumWorlds(); ++w) {
        for (int32_t s = 0; s < Utils::GetNumSubworlds(w); ++s) {
            for (int32_t l = 0; l < Utils::GetNumLevels(w, s); ++l) {
                const auto level = Utils::Load(w, s, l);
                ASSERT_TRUE(level.has_value()) << Utils::LevelPath(w, s, l);
                // The book name takes three characters and a space, so the search from index 4
                // finds the space after the verse number: "Gen 1:1 In the" is cut to "Gen 1:1".
                references.insert(level->firstVerse.substr(0, level->firstVerse.find(' ', 4)));
                if (level->IsTwoVerse()) {
                    references.insert(
                        level->secondVerse.substr(0, level->secondVerse.find(' ', 4)));
                }
            }
        }
    }
    EXPECT_EQ(references,
              (std::multiset<std::string>{"Gen 1:1", "Gen 1:2", "Gen 1:3", "Gen 1:4", "Gen 1:5",
                                          "Psm 23:1", "Psm 23:2", "Psm 23:3", "Jhn 11:35",
                                          "Jhn 11:36", "1Ts 5:16", "1Ts 5:17", "1Ts 5:18"}));
}

// Collects the hidden words from the levels, this time with the introduction, and compares them
// with the stored lists. The sets sort and drop repeats, so the lists must be sorted and free of
// repeats too.
TEST_F(LevelPackBuilderTest, BibleListsHoldEveryHiddenWordByLength) {
    std::array<std::set<std::string>, 8> expected;
    for (int32_t w = 0; w < Utils::GetNumWorlds(); ++w) {
        for (int32_t s = 0; s < Utils::GetNumSubworlds(w); ++s) {
            for (int32_t l = 0; l < Utils::GetNumLevels(w, s); ++l) {
                for (const std::string& word : Split(Utils::Load(w, s, l)->regularWordsString)) {
                    // The array has slots for sizes 0 to 7, so this relies on hidden words having
                    // at most seven letters.
                    expected[word.size()].insert(word);
                }
            }
        }
    }
    for (int32_t n = 2; n <= 7; ++n) {
        const auto list = Utils::GetWordCollection(n);
        ASSERT_TRUE(list.has_value()) << n;
        EXPECT_EQ(list->words, std::vector<std::string>(expected[n].begin(), expected[n].end()));
    }
}

TEST_F(LevelPackBuilderTest, DictionaryListsKeepOnlyLowerCaseLettersOfEachLength) {
    const std::vector<std::vector<std::string>> expected = {
        {"an", "at"},         {"dog", "god"}, {}, {"earth", "light", "zebra"},
        {"heaven", "quartz"}, {"jumping"}};
    for (int32_t n = 2; n <= 7; ++n) {
        const auto list = Utils::GetDictionaryCollection(n);
        // A length without words still needs its list: length 4 must give an empty one, not a
        // missing one.
        ASSERT_TRUE(list.has_value()) << n;
        EXPECT_EQ(list->words, expected[n - 2]) << n;
    }
}

TEST_F(LevelPackBuilderTest, ReportsCountsRecordsAndLevels) {
    std::ostringstream out, err;
    ASSERT_TRUE(PackReport::Stats(pack->File(), out, err)) << err.str();
    // The 42 subworlds include the empty chapters: 2 in the introduction, 1 in Genesis, 23 in
    // Psalms, 11 in John and 5 in 1 Thessalonians.
    for (const char* line :
         {"worlds: 67\n", "subworlds: 42\n", "levels: 13\n", "one-verse levels: 11\n",
          "two-verse levels: 2\n", "verses: 13 (and 2 in the introduction)\n",
          "Database/dict/5: 3 words\n", "Database/dict/4: 0 words\n"}) {
        EXPECT_NE(out.str().find(line), std::string::npos) << line << out.str();
    }

    std::ostringstream record;
    ASSERT_TRUE(
        PackReport::Inspect(pack->File(), "Custom/World_1/SubWorld_0/Level_0", record, err));
    const auto json = nlohmann::json::parse(record.str());
    EXPECT_EQ(json.at("regularWordsString"), "in|the|god|created|heaven|and|earth");
    EXPECT_EQ(json.at("allLettersString"), "intheegodcrav");
    EXPECT_FALSE(
        PackReport::Inspect(pack->File(), "Custom/World_1/SubWorld_0/Level_9", record, err));

    std::ostringstream dump;
    ASSERT_TRUE(PackReport::Dump(pack->File(), dump, err));
    std::istringstream lines(dump.str());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // rfind from position 0 can match at the start only, so this is a prefix test: the path
        // must be the first key of the line.
        EXPECT_EQ(line.rfind("{\"path\":\"Custom/World_", 0), 0u) << line;
        EXPECT_TRUE(nlohmann::json::parse(line).contains("firstVerse"));
    }
    // One line for each of the 13 levels, so the level counter and the word lists stay out of the
    // dump.
    EXPECT_EQ(count, 13);
    EXPECT_FALSE(PackReport::Stats(pack->Folder() + "/none.pack", out, err));
}

// A level record of the wrong shape is reported, not thrown on.
TEST(PackReport, StatsReportsALevelRecordOfTheWrongShape) {
    // The process ID in the name keeps test programs running at the same time from sharing the
    // file.
    const std::string file =
        (fs::temp_directory_path() / ("velmora-report-" + std::to_string(getpid()) + ".pack"))
            .string();
    {
        // The inner scope ends the writer before Stats opens the file.
        engine::ResourcePack::Writer writer(file);
        writer.Put("levels", "LevelCounter", R"({"worlds":[{"verseCounts":[1]}]})");
        // Valid JSON at a path the counter announces, but with a number where the verse text
        // belongs, so reading the field is what has to fail cleanly.
        writer.Put("Custom/World_0/SubWorld_0/Level_0", "GameLevel", R"({"secondVerse":7})");
        ASSERT_TRUE(writer.Commit());
    }
    std::ostringstream out, err;
    EXPECT_FALSE(PackReport::Stats(file, out, err));
    EXPECT_NE(err.str().find("Custom/World_0/SubWorld_0/Level_0 is not a level record"),
              std::string::npos)
        << err.str();
    fs::remove(file);
}

// The message is a part of the expected error, so a case can leave out the folder and the rest of
// the wording.
struct BadInput {
    const char* name;
    std::vector<std::string> lines;
    std::string message;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadInput. Failures
// then show the case name instead of raw bytes.
void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.name;
}

class LevelPackBuilderBadInput : public testing::TestWithParam<BadInput> {};

// The build runs in the constructor of FixturePack. After a failure neither the pack nor its
// ".tmp" file may remain.
TEST_P(LevelPackBuilderBadInput, StopsWithFileLineAndNoPack) {
    const BadInput& c = GetParam();
    FixturePack bad(c.lines);
    EXPECT_FALSE(bad.Ok());
    EXPECT_NE(bad.Error().find(c.message), std::string::npos) << bad.Error();
    EXPECT_FALSE(fs::exists(bad.File()));
    EXPECT_FALSE(fs::exists(bad.File() + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelPackBuilderBadInput,
    testing::Values(
        BadInput{"NotAVerse",
                 {"Ge1:1 In the beginning", "Ge1 2 And the earth"},
                 "kjv.txt:2: not a verse"},
        BadInput{"NoText", {"Ge1:1 "}, "kjv.txt:1: not a verse"},
        BadInput{
            "UnknownBook", {"Gen1:1 In the beginning"}, "kjv.txt:1: book 'Gen' maps to no world"},
        BadInput{"OutOfOrder",
                 {"Exo1:1 These are", "", "Ge1:1 In the"},
                 "kjv.txt:3: verse Ge1:1 is out"},
        BadInput{"RepeatedVerse", {"Ge1:1 In the", "Ge1:1 In the"}, "kjv.txt:2:"},
        BadInput{"Empty", {}, "kjv.txt: holds no verse"},
        BadInput{"NotUtf8", {"Ge1:1 In the \xff beginning"}, "kjv.txt:1: not UTF-8"},
        BadInput{"HiddenWordNotLetters", {"Ge1:1 In the year 1611 it was"}, "hidden word '1611'"},
        BadInput{"TooManySubworlds", {"Ge1200:1 In the beginning God created"}, "1202 subworlds"}),
    [](const testing::TestParamInfo<BadInput>& each) { return each.param.name; });

// Builds bad sources onto the path of a good pack. Its size must stay the same and it must still
// open, first after a bad verse line, then after a missing dictionary.
TEST(LevelPackBuilder, FailedBuildLeavesTheOldPackUntouched) {
    FixturePack good;
    ASSERT_TRUE(good.Ok()) << good.Error();
    const auto before = fs::file_size(good.File());
    const std::string badText = good.Folder() + "/bad.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // builder reads it.
    std::ofstream(badText) << "Ge1:1 In the beginning\r\nnonsense\r\n";
    LevelPackBuilder builder;
    EXPECT_FALSE(builder.Build(badText, good.Folder() + "/dict.txt", good.File()));
    EXPECT_NE(builder.Error().find("bad.txt:2:"), std::string::npos) << builder.Error();
    EXPECT_EQ(fs::file_size(good.File()), before);
    EXPECT_NE(engine::ResourcePack::Open(good.File()), nullptr);

    LevelPackBuilder noDict;
    EXPECT_FALSE(
        noDict.Build(good.Folder() + "/kjv.txt", good.Folder() + "/none.txt", good.File()));
    EXPECT_NE(noDict.Error().find("none.txt: cannot open"), std::string::npos);
    EXPECT_EQ(fs::file_size(good.File()), before);
}

TEST(LevelPackBuilder, AcceptsCarriageReturnsAndBlankLines) {
    FixturePack pack({"Ge1:1 In the beginning God created the heaven and the earth.\r", "",
                      "Ge1:2 And the earth was without form, and void.\r"});
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    pack.Use();
    EXPECT_EQ(Utils::GetNumLevels(1, 0), 2);
    // Comparing the whole text shows that the carriage return was dropped and not kept as part of
    // the verse.
    EXPECT_EQ(Utils::Load(1, 0, 1)->firstVerse,
              "Gen 1:2 And the earth was without form, and void.");
}

// Letters beyond ASCII are hidden words like any others: the checks spell them from the pool.
TEST(LevelPackBuilder, BuildsLevelsOfLettersBeyondAscii) {
    FixturePack pack({"Ge1:1 \u00c9l cr\u00e9a le ciel et la terre, \u00e9t\u00e9 comme hiver."});
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    pack.Use();
    const std::optional<GameLevel> level = Utils::Load(1, 0, 0);
    ASSERT_TRUE(level);
    // "Él" is lowered to "él", so case is folded beyond ASCII too, and the length limits must not
    // cut a letter of two bytes in half.
    EXPECT_EQ(level->regularWordsString,
              "\u00e9l|cr\u00e9a|le|ciel|et|la|terre|\u00e9t\u00e9|comme|hiver");
}

}  // namespace
