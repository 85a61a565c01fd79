#include <gtest/gtest.h>

#include <set>
#include <string>

#include "play/VerseStrip.h"
#include "puzzle/GameLevel.h"
#include "tests/play/PlayScene.h"

namespace {

GameLevel Level(const std::string& first, const std::string& second = "") {
    GameLevel level;
    level.SetFirstVerse(0, first);
    if (!second.empty()) level.SetSecondVerse(1, second);
    return level;
}

// The verse reads in its own order; a hidden word that occurs three times is three blanks and
// fills all three at once; words the puzzle does not hide stay as they are.
TEST(VerseStripPieces, BlanksFollowTheVerseAndRepeatedWordsFillTogether) {
    const GameLevel level = Level("Gen 1:1 In the beginning God created the heaven and the earth.");
    const auto pieces = VerseStrip::Pieces(level);
    EXPECT_EQ(VerseStrip::Render(pieces, {}),
              "__ ___ beginning ___ _______ ___ ______ ___ ___ _____.");
    EXPECT_EQ(VerseStrip::Render(pieces, {"the"}),
              "__ the beginning ___ _______ the ______ ___ the _____.");
    EXPECT_EQ(VerseStrip::Render(pieces, {"the", "god", "earth"}),
              "__ the beginning God _______ the ______ ___ the earth.");
}

// Punctuation inside a word splits it as the puzzle does; hyphenated names are never hidden;
// the two verses of a pair carry their numbers.
TEST(VerseStripPieces, PunctuationHyphensAndVersePairs) {
    const GameLevel level =
        Level("Gen 28:19 And he called the name of that place Beth-el: but the LORD'S city.",
              "Gen 28:20 And Jacob vowed.");
    const std::string shown = VerseStrip::Render(VerseStrip::Pieces(level), {"lord", "jacob"});
    EXPECT_NE(shown.find("Beth-el:"), std::string::npos) << shown;
    // "S" has one letter: never hidden.
    EXPECT_NE(shown.find(" LORD'S ____."), std::string::npos) << shown;
    EXPECT_NE(VerseStrip::Render(VerseStrip::Pieces(level), {}).find(" ____'S "),
              std::string::npos);
    EXPECT_EQ(shown.rfind("1\u2009", 0), 0u) << shown;
    EXPECT_NE(shown.find(". 2\u2009___ Jacob _____."), std::string::npos) << shown;
}

class VerseStripScene : public PlayScene {};

// On the play screen the strip starts blank and fills in as rows are found.
TEST_F(VerseStripScene, FillsAsRowsAreFound) {
    Start(1, 0, 0);
    ASSERT_NE(VerseStrip::instance(), nullptr);
    const std::string before = VerseStrip::instance()->Shown();
    EXPECT_EQ(before.find(Upper(Current())), std::string::npos);
    const std::string word = Current();
    PlayCurrent();
    driver.StepSeconds(1.0f);
    EXPECT_EQ(VerseStrip::instance()->Found().count(word), 1u);
    EXPECT_NE(VerseStrip::instance()->Shown(), before);
}

}  // namespace
