/*
 * Checks how a GameLevel turns verse text into word lists and a letter pool, and how the record is
 * stored and read back. A level is filled either by SetVerse or by SetFirstVerse and
 * SetSecondVerse, and the two ways treat hyphens and apostrophes differently, so they have
 * separate tests. Both drop the leading reference, sort words by length into short, regular and
 * long lists, and build the pool from the regular ones. The last tests take records through JSON
 * and through the compact array of ToVerses and FromVerses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/GameLevel.h"

namespace {

const std::string GEN_1_1 = "Gen 1:1 In the beginning God created the heaven and the earth.";

GameLevel Single(const std::string& text) {
    GameLevel level;
    level.SetVerse(text);
    return level;
}

// Leaves SetSecondVerse uncalled when the second text is empty, so the tests see the record as the
// first call left it. Calling it with an empty text has its own test.
GameLevel Two(const std::string& first, const std::string& second = "") {
    GameLevel level;
    level.SetFirstVerse(0, first);
    if (!second.empty()) level.SetSecondVerse(1, second);
    return level;
}

TEST(GameLevelSingleVerse, WorkedExample) {
    const GameLevel level = Single(GEN_1_1);
    EXPECT_EQ(level.words, (std::vector<std::string>{"in", "the", "beginning", "god", "created",
                                                     "the", "heaven", "and", "the", "earth"}));
    EXPECT_EQ(level.regularWordsString, "in|the|god|created|heaven|and|earth");
    EXPECT_EQ(level.verse, level.regularWordsString);
    EXPECT_EQ(level.longWordsString, "beginning");
    EXPECT_EQ(level.shortWordsString, "");
    // Only regular words feed the pool: "beginning" would need a b and three n's. The e stands
    // twice because "created" and "heaven" each need two.
    EXPECT_EQ(level.allLettersString, "intheegodcrav");
    // The single-verse processing leaves the verse fields of the record alone.
    EXPECT_EQ(level.firstVerse, "");
    EXPECT_EQ(level.secondVerse, "");
}

TEST(GameLevelTwoVerse, WorkedExampleGivesTheSameListsAndEndsWithEmptyTokens) {
    const GameLevel level = Two(GEN_1_1);
    EXPECT_EQ(level.firstVerse, GEN_1_1);
    EXPECT_EQ(level.firstVerseID, 0);
    EXPECT_EQ(level.regularWordsString, "in|the|god|created|heaven|and|earth");
    EXPECT_EQ(level.longWordsString, "beginning");
    EXPECT_EQ(level.allLettersString, "intheegodcrav");
    // Ten words, then two empty tokens after the closing full stop. A text without one can end
    // without them, as the "burnt-offering made" test shows.
    ASSERT_EQ(level.words.size(), 12u);
    EXPECT_EQ(level.words[9], "earth");
    EXPECT_EQ(level.words[10], "");
    EXPECT_EQ(level.words[11], "");
    // The empty token is the one short word, and joins to the empty text.
    EXPECT_EQ(level.shortWordsString, "");
    EXPECT_EQ(level.verse, "");
}

// One text, its three expected word lists joined with "|", and the expected pool. An empty list
// field can mean no word or a single empty token, since both join to the empty text.
struct Case {
    const char* name;
    std::string text;
    std::string regular;
    std::string longWords;
    std::string shortWords;
    std::string pool;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SingleVerseCases : public testing::TestWithParam<Case> {};

TEST_P(SingleVerseCases, Lists) {
    const Case& c = GetParam();
    const GameLevel level = Single(c.text);
    EXPECT_EQ(level.regularWordsString, c.regular);
    EXPECT_EQ(level.longWordsString, c.longWords);
    EXPECT_EQ(level.shortWordsString, c.shortWords);
    EXPECT_EQ(level.allLettersString, c.pool);
}

// One letter makes a short word, two to seven a regular one, eight or more a long one, and an
// empty token counts as short. In "too boot" the first word puts t once and o twice in the pool
// and the second adds just its b, giving "toob" and not seven letters. The last argument builds
// test names from the cases, so those names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SingleVerseCases,
    testing::Values(
        // Without a space the whole text stays.
        Case{"NoSpace", "Hello", "hello", "", "", "hello"},
        // One space: the text after it is dropped once more only if it has another space.
        Case{"OneSpace", "Gen Rest", "rest", "", "", "rest"},
        Case{"RepeatedWordsKeepFirstPosition", "X 1:1 go to go to ox", "go|to|ox", "", "", "gotx"},
        Case{"HyphenJoinsAWord", "Lev 1:9 a burnt-offering made", "made", "burntoffering", "a",
             "made"},
        Case{"ApostropheJoinsTheWordBefore", "Psa 24:1 the LORD's earth", "the|lords|earth", "", "",
             "thelordsa"},
        Case{"SevenIsRegularEightIsLong", "X 1:1 abcdefg abcdefgh", "abcdefg", "abcdefgh", "",
             "abcdefg"},
        Case{"PoolCountsAreMaximaNotSums", "X 1:1 too boot", "too|boot", "", "", "toob"},
        Case{"ConsecutiveSpacesGiveEmptyShortToken", "X 1:1 I  am", "am", "", "i|", "am"},
        Case{"UnicodePunctuationAndCase", "X 1:1 \u201cÉTÉ\u201d \u2014 fin", "été|fin", "", "",
             "éétfin"},
        Case{"NoRegularWords", "X 1:1 a b", "", "", "a|b", ""}),
    [](const testing::TestParamInfo<Case>& each) { return each.param.name; });

TEST(GameLevelTwoVerse, HyphenatedTokenIsDropped) {
    const GameLevel level = Two("Lev 1:9 a burnt-offering made");
    EXPECT_EQ(level.regularWordsString, "made");
    EXPECT_EQ(level.longWordsString, "");
    EXPECT_EQ(level.words, (std::vector<std::string>{"a", "made"}));
}

// "LORD's" gives "lord" and the short word "s" here, where the single-verse processing joins it to
// "lords".
TEST(GameLevelTwoVerse, ApostropheSplitsTheWord) {
    const GameLevel level = Two("Psa 24:1 The earth is the LORD's");
    EXPECT_EQ(level.regularWordsString, "the|earth|is|lord");
    // The empty token comes first, so the joined short list starts with the separator.
    EXPECT_EQ(level.shortWordsString, "|s");
}

TEST(GameLevelTwoVerse, AngleBracketsSplitLikePunctuation) {
    const GameLevel level = Two("X 1:1 one<two>three");
    EXPECT_EQ(level.regularWordsString, "one|two|three");
    // A single-verse processing keeps them (they are not punctuation) inside one long token.
    EXPECT_EQ(Single("X 1:1 one<two>three").longWordsString, "one<two>three");
}

// Text outside ASCII goes through ICU's character categories and lower-casing (the en dash is
// punctuation, not a hyphen that drops its token); ASCII takes a quicker path to the same rules.
TEST(GameLevelTwoVerse, UnicodeLettersAndPunctuation) {
    const GameLevel level =
        Two("X 1:1 \u201c\u00c9T\u00c9\u201d, l'\u00c2me\u2014fin; TOO\u00c9 "
            "t\u00e9t\u00e9 day-star",
            "X 1:2 \u00c7A<va>!");
    EXPECT_EQ(level.regularWordsString,
              "\u00e9t\u00e9|\u00e2me|fin|too\u00e9|t\u00e9t\u00e9|\u00e7a|va");
    EXPECT_EQ(level.shortWordsString, "|l");
    EXPECT_EQ(level.longWordsString, "");
    // "été" puts é twice and t once at the front; "tété" later raises t to two in place, so the
    // second t stands beside the first.
    EXPECT_EQ(level.allLettersString, "\u00e9\u00e9tt\u00e2mefinoo\u00e7av");
    EXPECT_EQ(level.words.size(), 23u);
}

TEST(GameLevelTwoVerse, SecondVerseAddsItsWordsAfterTheFirst) {
    const GameLevel level =
        Two("John 11:35 Jesus wept.", "John 11:36 Then said the Jews, Behold how he loved him!");
    EXPECT_EQ(level.firstVerseID, 0);
    EXPECT_EQ(level.secondVerseID, 1);
    EXPECT_TRUE(level.IsTwoVerse());
    EXPECT_EQ(level.regularWordsString, "jesus|wept|then|said|the|jews|behold|how|he|loved|him");
    // The second verse continues the counts of the first: "then" adds only h and n, because
    // "jesus" and "wept" already brought e and t.
    EXPECT_EQ(level.allLettersString, "jessuwpthnaidbolvm");
    EXPECT_EQ(level.verse, "");
}

TEST(GameLevelTwoVerse, EmptySecondVerseIsLikeOneVerse) {
    GameLevel one = Two(GEN_1_1);
    GameLevel two = Two(GEN_1_1);
    two.SetSecondVerse(4, "");
    EXPECT_FALSE(two.IsTwoVerse());
    EXPECT_EQ(two.regularWordsString, one.regularWordsString);
    EXPECT_EQ(two.longWordsString, one.longWordsString);
    EXPECT_EQ(two.shortWordsString, one.shortWordsString);
    EXPECT_EQ(two.allLettersString, one.allLettersString);
    EXPECT_EQ(two.words, one.words);
}

TEST(GameLevelProcessWord, RaisesCountsInPlaceAndAppendsNewLetters) {
    GameLevel::CharCountPairs counts;
    GameLevel::ProcessWord(counts, "the");
    GameLevel::ProcessWord(counts, "created");
    // The order of the pairs is compared too. "created" raises e from 1 to 2 where it stands,
    // leaves t at 1, and appends c, r, a and d.
    const GameLevel::CharCountPairs expected = {{U't', 1}, {U'h', 1}, {U'e', 2}, {U'c', 1},
                                                {U'r', 1}, {U'a', 1}, {U'd', 1}};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(GameLevel::GetLetterPool(counts), "theecrad");
    // A word needing fewer of a letter changes nothing.
    GameLevel::ProcessWord(counts, "tea");
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(GameLevel::GetLetterPool({}), "");
    // Characters beyond ASCII count the same way.
    GameLevel::CharCountPairs accented;
    GameLevel::ProcessWord(accented, "t\u00e9t\u00e9");
    GameLevel::ProcessWord(accented, "\u00e9tat");
    EXPECT_EQ(accented, (GameLevel::CharCountPairs{{U't', 2}, {U'\u00e9', 2}, {U'a', 1}}));
    EXPECT_EQ(GameLevel::GetLetterPool(accented), "tt\u00e9\u00e9a");
}

TEST(GameLevelJson, RoundTripsWithTheRecordsFieldNames) {
    const GameLevel level =
        Two("John 11:35 Jesus wept.", "John 11:36 Then said the Jews, Behold how he loved him!");
    const nlohmann::json json = level;
    // Reading JSON with a renamed field would not fail, since an absent key takes its default;
    // this list is what catches such a change.
    for (const char* key : {"firstVerseID", "firstVerse", "secondVerseID", "secondVerse",
                            "allLettersString", "regularWordsString", "longWordsString",
                            "shortWordsString", "validWords", "verse", "words"}) {
        EXPECT_TRUE(json.contains(key)) << key;
    }
    const GameLevel back = json.get<GameLevel>();
    EXPECT_EQ(back.secondVerse, level.secondVerse);
    EXPECT_EQ(back.regularWordsString, level.regularWordsString);
    EXPECT_EQ(back.words, level.words);
    // Absent keys read as the defaults.
    const GameLevel sparse =
        nlohmann::json::parse(R"({"firstVerse":"Gen 1:1 x"})").get<GameLevel>();
    EXPECT_EQ(sparse.firstVerse, "Gen 1:1 x");
    EXPECT_EQ(sparse.secondVerse, "");
    EXPECT_EQ(sparse.firstVerseID, 0);
}

// The compact stored form keeps the verses and their numbers and gives back the very record
// the two-verse processing made, for one verse and for two; anything else is refused.
TEST(GameLevelVerses, RoundTripGivesTheProcessedRecord) {
    GameLevel one;
    one.SetFirstVerse(2, "Gen 1:3 And God said, Let there be light: and there was light.");
    GameLevel two;
    two.SetFirstVerse(0, "Jhn 11:35 Jesus wept.");
    two.SetSecondVerse(1, "Jhn 11:36 Then said the Jews, Behold how he loved him!");
    for (const GameLevel* level : {&one, &two}) {
        const std::optional<GameLevel> back = GameLevel::FromVerses(level->ToVerses());
        ASSERT_TRUE(back) << level->ToVerses();
        // Comparing as JSON covers the derived lists as well, although the stored array holds only
        // the verse numbers and texts.
        EXPECT_EQ(nlohmann::json(*back), nlohmann::json(*level)) << level->ToVerses();
    }
    EXPECT_EQ(one.ToVerses(),
              R"([2,"Gen 1:3 And God said, Let there be light: and there was light."])");
    // Refused are text that is no array, an array without a verse text, a number written as a
    // string or with a fraction, a second verse whose text is absent, empty or not a string, and
    // an array left unclosed. The answer is an empty optional, not an exception.
    for (const char* bad : {"", "{}", "[]", "[1]", R"(["1","Gen 1:1 x"])", R"([1,"a",2])",
                            R"([1,"a",2,""])", R"([1,"a",2,3])", R"([1.5,"a"])", "[1,\"a\""}) {
        EXPECT_FALSE(GameLevel::FromVerses(bad)) << bad;
    }
}

// The stored form is the JSON array nlohmann writes, whatever the verse texts hold: quotes,
// backslashes, control characters, text beyond ASCII, malformed UTF-8 (replaced).
TEST(GameLevelVerses, StoredFormIsTheJsonArrayOfTheVerses) {
    // The spaces after \x01 and \xC3 end the hex escapes; without them the d of "del" and the b of
    // "byte" would be read as further digits. \xC3 begins a two-byte UTF-8 character that the
    // space leaves incomplete.
    const std::string texts[] = {"Gen 1:1 plain", "X 1:1 \"quoted\" back\\slash",
                                 "X 1:1 tab\there\nnew\x01 del\x7f",
                                 "X 1:1 \u00e9t\u00e9 \u201cq\u201d", "X 1:1 bad \xC3 byte"};
    // -1 writes no indentation, false keeps non-ASCII text unescaped, and replace puts U+FFFD for
    // malformed bytes, where nlohmann's default handler would throw.
    auto dump = [](const nlohmann::json& json) {
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    for (const std::string& text : texts) {
        GameLevel level;
        // The fields are set directly, so no word processing runs: ToVerses depends on the two
        // numbers and the two texts alone.
        level.firstVerseID = -3;
        level.firstVerse = text;
        level.secondVerseID = 7;
        level.secondVerse = text + "!";
        EXPECT_EQ(level.ToVerses(), dump(nlohmann::json::array({-3, text, 7, text + "!"}))) << text;
        // secondVerseID is still 7, yet the array shrinks to two elements: the empty text decides,
        // not the number.
        level.secondVerse.clear();
        EXPECT_EQ(level.ToVerses(), dump(nlohmann::json::array({-3, text}))) << text;
    }
}

}  // namespace
