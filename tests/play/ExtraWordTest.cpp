#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "play/AdShortcut.h"
#include "play/CurrencyController.h"
#include "play/ExtraProgress.h"
#include "play/ExtraWord.h"
#include "play/ExtraWordDialog.h"
#include "play/RubyFly.h"
#include "progress/Prefs.h"
#include "tests/play/PlayScene.h"
#include "ui/DialogController.h"

namespace {

class ExtraWordTest : public PlayScene {};

TEST_F(ExtraWordTest, AnExtraWordFliesAndCountsOnceAcrossLevels) {
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("the"));
    Spell("HE");  // a word of Genesis 1:5, not of this verse
    EXPECT_EQ(Prefs::extraProgress.Get(), 1);
    EXPECT_EQ(Prefs::totalExtraAdded.Get(), 1);
    EXPECT_EQ(Prefs::GetAnsweredExtras(), (std::vector<std::string>{"HE"}));
    ASSERT_TRUE(ExtraWord::instance()->flyText);
    engine::GameObject* fly = ExtraWord::instance()->flyText->gameObject();
    EXPECT_EQ(fly->parent(), AdShortcut::instance()->textFlyTransform.Get());
    EXPECT_EQ(ExtraWord::instance()->flyText->text, "HE");
    // The text has reached the end point after 0.35 seconds and is gone after 0.35 more, when
    // flyText no longer refers to an object.
    driver.StepSeconds(0.35f);
    const engine::Vec2 end = ExtraWord::instance()->endPoint->position();
    EXPECT_NEAR(fly->position().x, end.x, 1e-3);
    EXPECT_NEAR(fly->position().y, end.y, 1e-3);
    driver.StepSeconds(0.35f);
    EXPECT_FALSE(ExtraWord::instance()->flyText);

    // A repeated word brings up a message instead of a count, so the progress stays at 1.
    Spell("HE");
    EXPECT_TRUE(ExtraWord::instance()->isMessageShowing);
    EXPECT_EQ(Prefs::extraProgress.Get(), 1);

    // Another start of the play scene remembers it.
    driver.StepSeconds(1.2f);
    // Two fresh starts replace the scene, so the answered word must be kept outside its objects.
    Start(1, 0, 1);
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("the"));
    Spell("HE");
    EXPECT_TRUE(ExtraWord::instance()->isMessageShowing);
    EXPECT_EQ(Prefs::extraProgress.Get(), 1);
    EXPECT_EQ(Prefs::totalExtraAdded.Get(), 1);
}

TEST_F(ExtraWordTest, TheGlowShowsExactlyWhileABonusIsDue) {
    Start(1, 0, 0);
    ExtraWord& extra = *ExtraWord::instance();
    EXPECT_FALSE(extra.lightOpenEffect->activeSelf());
    Prefs::extraProgress = 5;
    extra.UpdateUI();
    EXPECT_TRUE(extra.lightOpenEffect->activeSelf());
    EXPECT_EQ(extra.progressText->text, "5/5");
    Prefs::extraProgress = 4;
    extra.UpdateUI();
    EXPECT_FALSE(extra.lightOpenEffect->activeSelf());
    EXPECT_EQ(extra.progressText->text, "4/5");
    Prefs::extraProgress = 7;  // the excess waits for the next claim, and shows
    extra.UpdateUI();
    EXPECT_EQ(extra.progressText->text, "7/5");
}

// The bonus button's badge reads the words counted against the target in force: it follows
// each word as it lands, shows the excess past the target, and takes the new target the claim
// that raises it sets.
TEST_F(ExtraWordTest, TheBadgeCountsAgainstTheTargetAsWordsArriveAndTheTargetRises) {
    Start(1, 0, 0);
    ExtraWord& extra = *ExtraWord::instance();
    Prefs::extraProgress = 4;
    Prefs::totalExtraAdded = 10;
    extra.UpdateUI();
    EXPECT_EQ(extra.progressText->text, "4/5");
    ASSERT_TRUE(PlayUntil("the"));
    Spell("HE");  // an extra word: counted at once, shown when it lands on the button
    driver.StepSeconds(0.5f);
    EXPECT_EQ(extra.progressText->text, "5/5");
    EXPECT_TRUE(extra.lightOpenEffect->activeSelf());
    Prefs::extraProgress = 13;
    Prefs::totalExtraAdded = 19;
    extra.UpdateUI();
    EXPECT_EQ(extra.progressText->text, "13/5");
    // Its badge widens for the longer count rather than cutting it.
    const engine::GameObject* badge = extra.progressText->gameObject()->parent();
    EXPECT_GE(badge->size().x, extra.progressText->PreferredWidth());

    // The claim made past 11 words ever counted raises the target to 10: the badge shows the
    // excess against it at once, with no glow.
    DialogController::instance()->ShowDialog(DialogType::ExtraWord);
    driver.StepSeconds(0.4f);
    auto* dialog = dynamic_cast<ExtraWordDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(dialog, nullptr);
    dialog->Claim();
    EXPECT_EQ(Prefs::extraTarget.Get(), 10);
    EXPECT_EQ(extra.progressText->text, "8/10");
    EXPECT_FALSE(extra.lightOpenEffect->activeSelf());
    // A claim at the new target leaves what is over it.
    Prefs::extraProgress = 12;
    extra.UpdateUI();
    EXPECT_EQ(extra.progressText->text, "12/10");
    dialog->extraProgress->SetCurrent(12);
    dialog->Claim();
    EXPECT_EQ(extra.progressText->text, "2/10");
}

TEST_F(ExtraWordTest, ACoinCreditsOnceLandedOrCutShort) {
    CurrencyController::SetBalance(0);
    int changes = 0;
    int increased = 0;
    auto a = CurrencyController::onBalanceChanged.Add([&changes] { ++changes; });
    auto b = CurrencyController::onBallanceIncreased.Add([&increased](int v) { increased += v; });
    auto* landed = engine::GameObject::Create("Coin")->AddComponent<RubyFly>();
    // Landing credits one coin at once. The 0.3 seconds that follow show that the coin is not
    // credited a second time.
    landed->OnLanded();
    EXPECT_EQ(CurrencyController::GetBalance(), 1);
    driver.StepSeconds(0.3f);
    EXPECT_EQ(CurrencyController::GetBalance(), 1);
    auto* cut = engine::GameObject::Create("Coin")->AddComponent<RubyFly>();
    // A coin destroyed before it lands still pays, so cutting the flight short loses nothing.
    engine::GameObject::Destroy(cut->gameObject());
    driver.Step();
    EXPECT_EQ(CurrencyController::GetBalance(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(increased, 2);
    // The handlers refer to locals of this test while the events are static, so they must be
    // removed before it returns.
    CurrencyController::onBalanceChanged.Remove(a);
    CurrencyController::onBallanceIncreased.Remove(b);
}

TEST_F(ExtraWordTest, TheBarFillsItsShareOfTheWidth) {
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    bar->SetSize({400, 20});
    auto* progress = bar->AddComponent<ExtraProgress>();
    progress->target = 5;
    // The width is 400 times current / 5, with the share held between 0 and 1: 2 gives 160, 7
    // stays at 400 and -1 at 0.
    const std::vector<std::pair<float, float>> cases = {
        {0, 0}, {2, 160}, {5, 400}, {7, 400}, {-1, 0}};
    for (auto [current, width] : cases) {
        progress->SetCurrent(current);
        EXPECT_FLOAT_EQ(bar->size().x, width) << current;
        EXPECT_FLOAT_EQ(bar->size().y, 20);
    }
}

TEST_F(ExtraWordTest, BalanceStartsAt18AndNeverGoesNegative) {
    EXPECT_EQ(CurrencyController::GetBalance(), 18);
    CurrencyController::SetBalance(3);
    // A debit of the exact balance is allowed and leaves 0.
    EXPECT_TRUE(CurrencyController::DebitBalance(3));
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    CurrencyController::SetBalance(2);
    // A debit above the balance is refused as a whole; no part of the 2 coins is taken.
    EXPECT_FALSE(CurrencyController::DebitBalance(3));
    EXPECT_EQ(CurrencyController::GetBalance(), 2);
}

}  // namespace
