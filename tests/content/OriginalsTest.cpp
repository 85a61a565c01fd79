/*
 * Checks the text and JSON forms in which original-language numbers are stored, by writing values,
 * reading them back and comparing. Each of the three formats also gets malformed input, which its
 * parser must refuse by returning an empty result.
 */
#include <gtest/gtest.h>

#include "content/Originals.h"

namespace {

TEST(Originals, UsualNumbersReadBackAsWritten) {
    const Originals::UsualWords words = {
        {"god", {{"H430"}, {"G2316"}}},
        {"moses", {{"H4872"}, {"G3475"}}},
        {"and", {{}, {"G2532"}}},
        {"rest", {{"H4496", "H5118"}, {}}},
    };
    // One line per word, with the H numbers before the G numbers. Several numbers are joined by
    // commas, and an empty list is written as "-" so that both columns are present.
    const std::string data = Originals::WordsData(words);
    EXPECT_NE(data.find("and - G2532\n"), std::string::npos) << data;
    EXPECT_NE(data.find("rest H4496,H5118 -\n"), std::string::npos) << data;
    const auto read = Originals::ParseWords(data);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), words.size());
    for (const auto& [word, usual] : words) {
        ASSERT_TRUE(read->count(word)) << word;
        EXPECT_EQ(read->at(word).old, usual.old) << word;
        EXPECT_EQ(read->at(word).young, usual.young) << word;
    }
    // In order: a missing column, an unknown prefix letter, a non-digit in a number, an empty
    // word, and a comma with no numbers around it.
    for (const char* bad : {"god H430\n", "god X430 G1\n", "god H4a G1\n", " H1 G1\n", "god , G1\n"}) {
        EXPECT_FALSE(Originals::ParseWords(bad)) << bad;
    }
}

TEST(Originals, LevelDifferencesReadBackAsWritten) {
    const std::map<Originals::Place, Originals::WordNumbers> levels = {
        {{0, 12}, {{"let", {"G2967"}}, {"hitherto", {"G891"}}}},
        {{1, 0}, {{"sore", {}}}},
    };
    const std::string data = Originals::LevelsData(levels);
    // Words come out in alphabetical order, not in the order given above, and "sore=" keeps a word
    // whose list is empty.
    EXPECT_EQ(data, "0:12 hitherto=G891 let=G2967\n1:0 sore=\n");
    const auto read = Originals::ParseLevels(data);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, levels);
    // A place without its colon, a place that is not a number, a word without "=", an empty word,
    // and an unknown prefix.
    for (const char* bad : {"12 let=G1\n", "a:1 let=G1\n", "0:1 let\n", "0:1 =G1\n", "0:1 a=Q1\n"}) {
        EXPECT_FALSE(Originals::ParseLevels(bad)) << bad;
    }
}

TEST(Originals, EntriesAreStoredCompactlyInBlocksOfAThousand) {
    // The block is the number divided by 1000, rounded down: 4872 gives 4, while 999 and 1000 fall
    // on either side of a boundary.
    EXPECT_EQ(Originals::EntriesPath("H4872"), "Originals/Entries/H4");
    EXPECT_EQ(Originals::EntriesPath("G26"), "Originals/Entries/G0");
    EXPECT_EQ(Originals::EntriesPath("H999"), "Originals/Entries/H0");
    EXPECT_EQ(Originals::EntriesPath("G1000"), "Originals/Entries/G1");
    const OriginalWord kolyo{"G2967", "κωλύω", "kōlýō", "ko-loo'-o",
                             "to estop, i.e. prevent (by word or act)", "forbid, hinder, let"};
    const auto back = Originals::ParseEntry(Originals::EntryJson(kolyo));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->word, "κωλύω");
    EXPECT_EQ(back->renderings, kolyo.renderings);
    EXPECT_EQ(back->Language(), "Greek");
    // An entry needs its full six fields, and its number must start with a known letter.
    EXPECT_FALSE(Originals::ParseEntry(nlohmann::json::array({"G1", "a"})));
    EXPECT_FALSE(Originals::ParseEntry(nlohmann::json::array({"X1", "", "", "", "", ""})));
}

}  // namespace
