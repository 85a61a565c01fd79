#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Image.h"
#include "play/Cell.h"
#include "play/VerseEndFlourish.h"
#include "puzzle/VerseControllerEx.h"
#include "scenes/Theme.h"
#include "tests/play/PlayScene.h"

// Draws the play screen offscreen and checks the look where a player reads it: empty cells on
// the parchment, the wheel's disc, the gold hint button, and during a drag the gold marks under
// the chosen letters, the trail between them and the ink bubble of the preview. With
// VELMORA_SHOT_DIR set, the frames are also written there as PNGs to look at.
class MainExLookTest : public PlayScene {
  protected:
    void SetUp() override {
        PlayScene::SetUp();
        engine::Audio::UseSilent();
        ASSERT_TRUE(target.ok());
    }
    void Save(const std::string& name) {
        if (const char* dir = std::getenv("VELMORA_SHOT_DIR")) {
            EXPECT_TRUE(target.SavePng(std::string(dir) + "/" + name));
        }
    }
    static bool Near(engine::Color a, engine::Color b, float tol = 0.08f) {
        return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
    }
    engine::Color At(engine::GameObject* o, engine::Vec2 offset = {}) {
        return target.PixelAtWorld(o->position() + offset * 0.01f);
    }
    engine::Offscreen target;
};

TEST_F(MainExLookTest, RowsWheelHintAndADragInProgress) {
    Start(1, 0, 0);
    target.Draw();
    Save("play.png");
    // The current word's row is marked in pale gold; the others are plain cards.
    std::string current = VerseControllerEx::instance()->currentWord;
    std::transform(current.begin(), current.end(), current.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    int marked = 0;
    for (size_t i = 0; i < WordRegionEx::instance()->batchSize; ++i) {
        const LineWordEx* row = WordRegionEx::instance()->ActiveLines()[i];
        engine::Color face =
            At(row->cells[0]->gameObject(), {0, row->cells[0]->gameObject()->size().y * 0.3f});
        if (row->answer == current) {
            ++marked;
            EXPECT_TRUE(Near(face, Theme::GOLD_PALE)) << row->answer;
        } else {
            EXPECT_TRUE(Near(face, Theme::CARD)) << row->answer;
        }
    }
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(Near(At(Pan::instance()->gameObject()), Theme::CARD));
    EXPECT_TRUE(Near(At(HintButton()->gameObject(), {-36, -24}), Theme::GOLD));

    const auto& slots = *Pan::instance()->letterPositions;
    driver.PressWorld(slots[0]);
    driver.Step();
    driver.MoveWorld(slots[1]);
    driver.Step();
    target.Draw();
    Save("play-drag.png");
    // The marks sit under the letters; look beside the glyph, inside the mark.
    EXPECT_TRUE(Near(target.PixelAtWorld(slots[0] + engine::Vec2{0.3f, 0}), Theme::GOLD));
    EXPECT_TRUE(Near(target.PixelAtWorld((slots[0] + slots[1]) * 0.5f), Theme::GOLD, 0.15f));
    engine::GameObject* bubble = TextPreview::instance()->backgroundRT->gameObject();
    EXPECT_TRUE(Near(At(bubble, {-bubble->size().x / 2 + 20, 0}), Theme::INK));
}

// The end of a verse: the last rows' cells turn gold one after another, a burst follows, and it
// all happens in the pause that was already there: the scene still leaves for the preview one
// second after the last word's reveal, as before.
TEST_F(MainExLookTest, TheLastWordTurnsTheCellsGoldInSequenceBeforeThePreview) {
    Start(1, 0, 0);
    VerseEndFlourish* flourish = MainController::instance()->verseEnd.Get();
    ASSERT_NE(flourish, nullptr);
    int finished = 0;
    long finishedAt = -1;
    auto id = MainController::onVerseFinished.Add([&] {
        ++finished;
        finishedAt = driver.frames();
    });
    for (int words = 0; words < 40 && !flourish->Played(); ++words) {
        EXPECT_FALSE(flourish->Played());
        Spell(Current());
        driver.StepUntil([flourish] { return VerseBot::WheelReady() || flourish->Played(); }, 200);
    }
    ASSERT_TRUE(flourish->Played());
    const long playedAt = driver.frames();
    EXPECT_FALSE(MainController::instance()->isGameComplete);
    // One copy per letter of the last batch's rows, in reading order.
    const WordRegionEx& region = *WordRegionEx::instance();
    size_t letters = 0;
    for (size_t i = 0; i < region.batchSize; ++i) letters += region.ActiveLines()[i]->answer.size();
    ASSERT_EQ(flourish->Tiles().size(), letters);
    // Half way through the sweep the first cell is gold and the last not yet.
    driver.StepSeconds(VerseEndFlourish::SWEEP_TIME / 2 + VerseEndFlourish::TURN_TIME);
    EXPECT_FLOAT_EQ(flourish->Tiles().front()->alpha(), 1);
    EXPECT_FLOAT_EQ(flourish->Tiles().back()->alpha(), 0);
    driver.StepSeconds(VerseEndFlourish::SWEEP_TIME / 2 + 0.05f);
    target.Draw();
    Save("verse-end.png");
    // Every cell now shows gold where the card was (above its letter).
    for (engine::GameObject* tile : flourish->Tiles()) {
        EXPECT_FLOAT_EQ(tile->alpha(), 1);
        EXPECT_TRUE(Near(At(tile, {0, tile->size().y * 0.38f}), Theme::GOLD)) << tile->name();
    }
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(driver.StepUntil([&finished] { return finished > 0; }, 120));
    // The preview comes when it always did: two pauses of the controller after the reveal.
    const float waited = (finishedAt - playedAt) * driver.dt();
    EXPECT_NEAR(waited, 2 * MainController::NEXT_WORD_DELAY, 2.5f * driver.dt());
    EXPECT_LE(VerseEndFlourish::Duration(), waited);
    MainController::onVerseFinished.Remove(id);
}
