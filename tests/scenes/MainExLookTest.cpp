#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/MainController.h"
#include "play/Cell.h"
#include "play/CurrencyController.h"
#include "play/ExtraWord.h"
#include "play/ExtraWordDialog.h"
#include "play/VerseEndFlourish.h"
#include "progress/Prefs.h"
#include "scenes/Theme.h"
#include "tests/play/PlayScene.h"
#include "tests/support/FixturePack.h"
#include "ui/DialogController.h"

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
        if (const char* shots = std::getenv("VELMORA_SHOT_DIR")) {
            EXPECT_TRUE(target.SavePng(std::string(shots) + "/" + name));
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
    std::string current = MainController::instance()->Session().CurrentWord();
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

// As a player reads the screen mid-verse: a found word's cells filled in the success colour,
// no row mark under its letters, and a wrong word's bubble red at full strength while it
// shakes.
TEST_F(MainExLookTest, FoundCellsWrongWordAndMeaningAsTheyShow) {
    Start(1, 0, 0);
    const std::string word = Upper(Current());
    Spell(word);
    driver.StepSeconds(1.0f);
    LineWordEx* row = Row(word);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->isShown);
    target.Draw();
    Save("play-found.png");
    for (Cell* cell : row->cells) {
        if (!cell->gameObject()->activeSelf()) continue;
        // Beside the letter, low in the cell: the fill, not the cream of an empty cell.
        const float side = cell->gameObject()->size().x;
        EXPECT_TRUE(Near(At(cell->gameObject(), {side * 0.36f, -side * 0.36f}), Theme::SUCCESS_PALE))
            << word;
        EXPECT_FALSE(cell->shine->activeSelf());
    }
    // A word that is not one: the red bubble, mid-shake, at full opacity.
    ASSERT_TRUE(VerseBot::WheelReady() || WaitForWheel(200));
    const std::string next = Upper(Current());
    std::string wrong = next;
    std::reverse(wrong.begin(), wrong.end());
    if (wrong.size() >= 2 && wrong != next) {
        Spell(wrong);
        driver.Step(4);
        target.Draw();
        Save("play-wrong.png");
        engine::GameObject* bubble = TextPreview::instance()->backgroundRT->gameObject();
        if (TextPreview::instance()->Shaking()) {
            EXPECT_FLOAT_EQ(TextPreview::instance()->content->alpha(), 1.0f);
            EXPECT_TRUE(Near(At(bubble, {-bubble->size().x / 2 + 20, 0}), Theme::ERROR));
        }
    }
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

// A claim: the coins fly above the dialog's overlay to the coin pill, which rises above the
// overlay while they land so its count is seen climbing one coin at a time, then goes back.
TEST_F(MainExLookTest, TheReadyBonusLooksPressableAndClaimedCoinsArcAboveTheOverlay) {
    Start(1, 0, 0);
    CurrencyController::SetBalance(0);
    Prefs::extraProgress = 5;
    ExtraWord::instance()->UpdateUI();
    // The bonus button says "press me": a bright gold face with an ink star in a pale gold halo
    // rimmed in gold (no faded khaki), and it goes back to ink once the bonus is claimed.
    engine::GameObject* button = engine::GameObject::Find("ExtraButton");
    const float halo = button->FindChild("BonusGlow")->size().x * 0.5f;
    const float face = button->size().x * 0.5f;
    driver.Step();
    target.Draw();
    Save("bonus-ready.png");
    EXPECT_TRUE(Near(At(button, {face * 0.7f, 0}), Theme::READY_FACE, 0.03f));
    EXPECT_TRUE(Near(At(button, {(face + halo) * 0.5f - 4, 0}), Theme::READY_HALO, 0.03f));
    Tap(button->GetComponent<engine::Button>());
    driver.StepSeconds(0.4f);
    auto* bonus = dynamic_cast<ExtraWordDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(bonus, nullptr);
    engine::GameObject* pill = engine::GameObject::FindWithTag("RubyBalance")->parent();
    const engine::Text* count =
        engine::GameObject::FindWithTag("RubyBalance")->GetComponent<engine::Text>();
    // The pill's navy right of its count (the coin icon is on its left).
    const engine::Vec2 pillEdge{pill->size().x * 0.5f - 15, 0};
    // The claim button, its shadow included, stands clear of Close, and Close of the card's
    // edge: neither button is drawn over the other.
    engine::GameObject* card = bonus->gameObject()->FindChild("Card");
    ASSERT_NE(card, nullptr);
    const auto bottom = [](const engine::GameObject* o) {
        return o->TransformPoint({0, -o->size().y / 2}).y;
    };
    const auto top = [](const engine::GameObject* o) {
        return o->TransformPoint({0, o->size().y / 2}).y;
    };
    const engine::GameObject* close = card->FindChild("Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(bonus->claimButton->activeInHierarchy());
    const float gap = 8 * (top(card) - bottom(card)) / card->size().y;
    EXPECT_GT(bottom(bonus->claimButton->FindChild("Shadow")), top(close) + gap);
    EXPECT_GT(bottom(close->FindChild("Shadow")), bottom(card) + gap);
    target.Draw();
    EXPECT_FALSE(Near(At(pill, pillEdge), Theme::INK, 0.02f)) << "the pill lies under the overlay";
    Tap(bonus->claimButton->GetComponent<engine::Button>());
    bool sawCoinAbove = false;
    bool sawPillAbove = false;
    std::vector<std::string> counts;
    for (int frame = 0; frame < 90 && (ExtraWordDialog::CoinsInFlight() > 0 || frame < 3);
         ++frame) {
        driver.Step();
        if (counts.empty() || counts.back() != count->text) counts.push_back(count->text);
        if (ExtraWordDialog::CoinsInFlight() == 0) continue;
        target.Draw();
        if (!sawPillAbove) Save("claim.png");
        sawPillAbove = sawPillAbove || Near(At(pill, pillEdge), Theme::INK, 0.02f);
        engine::GameObject* coin = engine::GameObject::Find("RubyFly");
        if (coin && coin->localScale().x > 0.55f) {
            sawCoinAbove = sawCoinAbove || Near(At(coin), Theme::GOLD, 0.04f);
        }
    }
    EXPECT_EQ(ExtraWordDialog::CoinsInFlight(), 0);
    EXPECT_TRUE(sawPillAbove);
    EXPECT_TRUE(sawCoinAbove);
    // The balance climbs one coin at a time to the amount stated.
    // (the first entry is the label before the first coin lands).
    ASSERT_GE(counts.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(counts.begin() + 1, counts.end()),
              (std::vector<std::string>{"1", "2"}));
    driver.StepSeconds(0.3f);
    target.Draw();
    EXPECT_FALSE(Near(At(pill, pillEdge), Theme::INK, 0.02f)) << "the pill goes back under";
    bonus->Close();
    driver.StepSeconds(0.5f);
    target.Draw();
    EXPECT_TRUE(Near(At(button, {face * 0.7f, 0}), Theme::INK, 0.03f));
    EXPECT_FALSE(Near(At(button, {(face + halo) * 0.5f - 4, 0}), Theme::READY_HALO, 0.03f));
}

// The verse's name stays between the pause button and the coin pill, whatever its length: the
// longest names (a book of two words and a verse pair) shrink rather than run under the pill.
TEST_F(MainExLookTest, TheVersesNameStaysBetweenThePauseButtonAndTheCoins) {
    const FixturePack pack{{
        "Psa119:105 Thy word is a lamp unto my feet, and a light unto my path.",
        "1Th5:16 Rejoice evermore.",
        "1Th5:17 Pray without ceasing.",
    }};
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    pack.Use();
    struct Case {
        int32_t world, subWorld;
        const char* name;
    };
    for (const Case& c :
         {Case{52, 4, "1 Thessalonians 5:16\u201317"}, Case{19, 118, "Psalm 119:105"}}) {
        Start(c.world, c.subWorld, 0);
        const engine::Text* title =
            engine::GameObject::Find("LevelName")->GetComponent<engine::Text>();
        ASSERT_EQ(title->text, c.name);
        const engine::GameObject* node = title->gameObject();
        const engine::GameObject* coins = engine::GameObject::Find("Coins");
        const engine::GameObject* pause = engine::GameObject::Find("PauseButton");
        ASSERT_NE(coins, nullptr);
        ASSERT_NE(pause, nullptr);
        // Drawn in a window the line may run a few percent wider than measured.
        const float half = title->PreferredWidth() * 1.04f / 2;
        EXPECT_LT(node->TransformPoint({half, 0}).x,
                  coins->TransformPoint({-coins->size().x / 2, 0}).x)
            << c.name;
        EXPECT_GT(node->TransformPoint({-half, 0}).x,
                  pause->TransformPoint({pause->size().x / 2, 0}).x)
            << c.name;
        EXPECT_GE(title->fontSize, Theme::TEXT_MIN) << c.name;
    }
}
