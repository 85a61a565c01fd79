#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "play/VerseStrip.h"
#include "puzzle/GameLevel.h"
#include "tests/play/PlayScene.h"
#include "tests/support/FixturePack.h"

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

// The strip stays inside the page's frame with the rows' inset, whether its words are blank or
// found (found words are wider than their blanks), for long verses that wrap onto three lines.
TEST_F(VerseStripScene, EveryLineStaysInsideThePageFrameWithTheRowsInset) {
    const FixturePack pack{{
        "Ge1:1 In the beginning God created the heaven and the earth.",
        "Est8:9 Then were the king's scribes called at that time in the third month, that is, "
        "the month Sivan, on the three and twentieth day thereof; and it was written according "
        "to all that Mordecai commanded unto the Jews, and to the lieutenants, and the deputies "
        "and rulers of the provinces which are from India unto Ethiopia, an hundred twenty and "
        "seven provinces, unto every province according to the writing thereof, and unto every "
        "people after their language, and to the Jews according to their writing, and "
        "according to their language.",
        "Luke2:10 And the angel said unto them, Fear not: for, behold, I bring you good tidings "
        "of great joy, which shall be to all people.",
    }};
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    pack.Use();
    struct Case {
        const char* verse;
        int32_t world, subWorld, level;
    };
    for (const Case& c : {Case{"Luke 2:10", 42, 1, 0}, Case{"the Introduction", 0, 0, 0},
                          Case{"Esther 8:9", 17, 7, 0}}) {
        Start(c.world, c.subWorld, c.level);
        const engine::GameObject* frame = engine::GameObject::Find("FrameOuter");
        const engine::GameObject* rows = engine::GameObject::Find("Grids");
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(rows, nullptr);
        const float frameLeft = frame->TransformPoint({-frame->size().x / 2, 0}).x;
        const float frameRight = frame->TransformPoint({frame->size().x / 2, 0}).x;
        const float rowsInset = rows->TransformPoint({-rows->size().x / 2, 0}).x - frameLeft;
        ASSERT_GT(rowsInset, 0);
        // Half a canvas pixel, in world units.
        const float slack = 0.5f * (frameRight - frameLeft) / frame->size().x;
        VerseStrip& strip = *VerseStrip::instance();
        const engine::GameObject* view = strip.scroll->gameObject();
        const float viewLeft = view->TransformPoint({-view->size().x / 2, 0}).x;
        const float viewRight = view->TransformPoint({view->size().x / 2, 0}).x;
        auto check = [&](const char* state) {
            const engine::Text& label = *strip.label.Get();
            ASSERT_GE(label.Lines().size(), 2u) << c.verse << " " << state;
            const engine::GameObject* node = label.gameObject();
            for (int i = 0; i < static_cast<int>(label.Lines().size()); ++i) {
                const engine::Vec2 origin = label.LineOrigin(i);
                const float left = node->TransformPoint(origin).x;
                const float right =
                    node->TransformPoint({origin.x + label.Lines()[i].width, origin.y}).x;
                const std::string where = std::string(c.verse) + " " + state + ", line " +
                                          std::to_string(i) + ": " + label.Lines()[i].text;
                EXPECT_GE(left, frameLeft + rowsInset - slack) << where;
                EXPECT_LE(right, frameRight - rowsInset + slack) << where;
                // Nothing of it is cut off by the strip's view.
                EXPECT_GE(left, viewLeft - slack) << where;
                EXPECT_LE(right, viewRight + slack) << where;
                // A window draws the line from glyphs rasterised at its own pixel size, whose
                // hinted widths differ a little from the canvas measure: it still fits.
                for (const float scale : {0.4f, 0.5f, 0.625f, 0.75f, 1.0f, 1.5f, 2.0f}) {
                    const float px = std::max(1.0f, std::round(label.fontSize * scale));
                    const float drawn = engine::FontLibrary::TextWidth(label.font, label.bold, px,
                                                                       label.Lines()[i].text) *
                                        label.fontSize / px;
                    EXPECT_LE(drawn, view->size().x) << where << " at scale " << scale;
                }
            }
        };
        check("blank");
        for (const VerseStrip::Piece& piece :
             VerseStrip::Pieces(MainController::instance()->gameLevel)) {
            if (!piece.hidden.empty()) strip.Reveal(piece.hidden);
        }
        check("found");
    }
}

}  // namespace
