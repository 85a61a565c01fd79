/*
 * Checks how a line of the form "Gen 1:1 text" is split into a book number, a chapter and a verse,
 * and how a book abbreviation is looked up. Two parameterized suites run the same checks over a
 * list of good lines and a list of bad ones, and a bad line must also leave a message in the
 * shared log.
 */
#include <gtest/gtest.h>

#include "content/BibleParser.h"
#include "engine/core/Log.h"

namespace {

struct Case {
    const char* line;
    int32_t book, chapter, verse;
};

// GoogleTest finds this function by the argument's type and prints a case as its line instead of
// the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.line;
}

class ValidReferences : public testing::TestWithParam<Case> {};

TEST_P(ValidReferences, Parse) {
    const Case& c = GetParam();
    const BibleParser::Reference r = BibleParser::GetBookChapterVerse(c.line);
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.book, c.book);
    EXPECT_EQ(r.chapter, c.chapter);
    EXPECT_EQ(r.verse, c.verse);
}

INSTANTIATE_TEST_SUITE_P(
    BibleParser, ValidReferences,
    testing::Values(Case{"1Sa 3:10 And the LORD came", 9, 3, 10},
                    Case{"rev 22:21 The grace of our Lord", 66, 22, 21},
                    Case{"Int 1:1 In the beginning", 0, 1, 1},
                    Case{"Gen 1:1 In the beginning God created the heaven and the earth.", 1, 1, 1},
                    Case{"PSM 119:176 I have gone astray", 19, 119, 176},
                    Case{"3Jn 1:15 Peace be to thee.", 64, 1, 15}));

class MalformedReferences : public testing::TestWithParam<const char*> {};

TEST_P(MalformedReferences, AreInvalidAndLogged) {
    // The log is shared, so a message left by an earlier case would satisfy the Contains check
    // below.
    engine::Log::Clear();
    const BibleParser::Reference r = BibleParser::GetBookChapterVerse(GetParam());
    EXPECT_FALSE(r.valid);
    // A failed parse gives -1 and not 0, because 0 is a real book: Int in the list above.
    EXPECT_EQ(r.book, -1);
    EXPECT_EQ(r.chapter, -1);
    EXPECT_EQ(r.verse, -1);
    EXPECT_TRUE(engine::Log::Contains("BibleParser"));
}

// "Gen 1:1" alone is refused because no text follows the reference, and 99999999999 does not fit a
// 32-bit verse.
INSTANTIATE_TEST_SUITE_P(BibleParser, MalformedReferences,
                         testing::Values("", "Gen", "Gen 1:1", "Gen 11 In the beginning",
                                         "Xyz 1:1 unknown book", "Gen a:1 chapter", "Gen 1:b verse",
                                         "Gen -1:1 sign", "Gen 1:99999999999 too big",
                                         "Gen 1: empty verse", " 1:1 no book"));

TEST(BibleParser, GetBookIdIgnoresCaseAndRejectsOthers) {
    EXPECT_EQ(BibleParser::GetBookID("Gen"), 1);
    EXPECT_EQ(BibleParser::GetBookID("gEN"), 1);
    EXPECT_EQ(BibleParser::GetBookID("1jn"), 62);
    // The whole text has to match: neither an extra leading underscore nor a shortened
    // abbreviation finds the book.
    EXPECT_EQ(BibleParser::GetBookID("_Gen"), -1);
    EXPECT_EQ(BibleParser::GetBookID("Ge"), -1);
    EXPECT_EQ(BibleParser::GetBookID(""), -1);
}

}  // namespace
