/*
 * Checks how the pause, bonus and how-to-play dialogs, and an advert card, share input with the
 * word wheel beneath them. A test loads a verse with Start, queues keys or pointer events on the
 * driver, steps frames so the game reads them, and then looks at the singletons: the dialog
 * controller, the line drawer and the preview. Prefs and the advert network's settings are shared
 * state that tests write directly, before the step that reads them. Many tests let 0.4 seconds
 * pass after a dialog opens or closes before sending the next input.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdNetwork.h"
#include "play/CurrencyController.h"
#include "play/ExtraProgress.h"
#include "play/ExtraWord.h"
#include "play/ExtraWordDialog.h"
#include "play/PauseDialog.h"
#include "play/PlayActions.h"
#include "progress/Prefs.h"
#include "services/AdsManager.h"
#include "tests/play/PlayScene.h"
#include "ui/DialogController.h"

namespace {

class PlayDialogsTest : public PlayScene {
  protected:
    // In this fixture the name means the open dialog and hides the Current() that gives the wheel
    // tests their word, so the tests here take the word from Session().CurrentWord().
    static Dialog* Current() { return DialogController::instance()->current.Get(); }
    static bool Showing(DialogType type) {
        return DialogController::instance()->IsDialogShowing(type);
    }
    // The key press is read during the step, so its effect can be checked as soon as this returns.
    void Back() {
        driver.PressKey(engine::Input::Key::Back);
        driver.Step();
    }
    // The path starts at the dialog's own object, as in "Card/Continue". The result is null when
    // no child has that path or the child has no Button.
    engine::Button* ButtonIn(Dialog* dialog, const std::string& path) {
        engine::GameObject* go = dialog->gameObject()->FindChild(path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    engine::Button* ExtraButton() {
        return engine::GameObject::Find("ExtraButton")->GetComponent<engine::Button>();
    }
    // Opens the bonus dialog with the extra button and lets it open.
    ExtraWordDialog* OpenBonus() {
        Tap(ExtraButton());
        driver.StepSeconds(0.4f);
        // The cast gives null when no dialog is open or another kind is, so a failed opening shows
        // up as a null result.
        return dynamic_cast<ExtraWordDialog*>(Current());
    }
};

TEST_F(PlayDialogsTest, TheBackKeyOpensThePauseDialogAndClosesIt) {
    Start(1, 0, 0);
    Back();
    EXPECT_TRUE(Showing(DialogType::Pause));
    driver.StepSeconds(0.4f);
    Back();  // the dialog takes the key: no second pause dialog
    EXPECT_FALSE(PlayActions::IsDialogShowing());
    driver.StepSeconds(0.4f);
    Tap(engine::GameObject::Find("PauseButton")->GetComponent<engine::Button>());
    EXPECT_TRUE(Showing(DialogType::Pause));
}

// The play screen with a network that fills every interstitial request.
class PlayAdvertsTest : public PlayDialogsTest {
  protected:
    void SetUp() override {
        PlayDialogsTest::SetUp();
        platform::AdNetwork::Instance().settings.fillRate = 1;
        platform::AdNetwork::Instance().settings.interstitialCap = 0;
    }
    // Gives up after 300 frames and returns false. The manager is looked up again on every frame
    // because it may not exist yet when the wait begins.
    bool WaitForInterstitial() {
        return driver.StepUntil(
            [] {
                return AdsManager::instance() && AdsManager::instance()->IsInsterstitialAvailable();
            },
            60 * 5);
    }
    static bool CardShowing() { return platform::AdNetwork::Instance().ShowingCard().has_value(); }
};

TEST_F(PlayAdvertsTest, ThePauseButtonOpensThePauseDialogWithoutAnAdvert) {
    Start(1, 0, 0);
    // Without a loaded advert the check for no card would pass for the wrong reason, so the test
    // first waits until one could be shown.
    ASSERT_TRUE(WaitForInterstitial());
    Tap(engine::GameObject::Find("PauseButton")->GetComponent<engine::Button>());
    EXPECT_TRUE(Showing(DialogType::Pause));
    EXPECT_FALSE(CardShowing());
}

TEST_F(PlayAdvertsTest, AnAdvertCardTakesTheKeysAndTheBackKeyClosesIt) {
    Start(1, 0, 0);
    ASSERT_TRUE(WaitForInterstitial());
    AdsManager::instance()->ShowInsterstitial();
    driver.Step();
    ASSERT_TRUE(CardShowing());
    // Letters, Enter and Space do nothing beneath the card.
    const auto order = Pan::instance()->indexes;
    // These are the letters of the word on the wheel, so an empty selection shows that the card
    // held the keys back, not that the letters were missing.
    for (char c : MainController::instance()->Session().CurrentWord()) driver.TypeLetter(c);
    driver.Step();
    EXPECT_TRUE(LineDrawer::instance()->spelled.Empty());
    // On an uncovered wheel Space shuffles the letters and Enter submits the selection. The order
    // saved above would therefore change if Space got through.
    driver.PressKey(engine::Input::Key::Space);
    driver.PressKey(engine::Input::Key::Enter);
    driver.Step();
    EXPECT_EQ(Pan::instance()->indexes, order);
    EXPECT_TRUE(CardShowing());
    // Nor does a drag across the wheel beneath it.
    VerseBot::Drag(driver, VerseBot::SlotsFor(MainController::instance()->Session().CurrentWord()));
    driver.Step();
    EXPECT_TRUE(LineDrawer::instance()->spelled.Empty());
    EXPECT_EQ(TextPreview::instance()->GetText(), "");
    EXPECT_FALSE(MainController::instance()->Session().Answered());
    // Back closes the card, not the screen beneath: no pause dialog opens.
    Back();
    EXPECT_FALSE(CardShowing());
    EXPECT_FALSE(PlayActions::IsDialogShowing());
    // Looks again half a second later, to catch a pause dialog that opens with a delay.
    driver.StepSeconds(0.5f);
    EXPECT_FALSE(PlayActions::IsDialogShowing());
    // With the card gone the keys reach the play screen again.
    Back();
    EXPECT_TRUE(Showing(DialogType::Pause));
}

TEST_F(PlayDialogsTest, ADialogFreezesTheWheel) {
    Start(1, 0, 0);
    const auto& slots = *Pan::instance()->letterPositions;
    driver.PressWorld(slots[0]);
    driver.Step();
    // The dialog opens while the pointer is still down on slot 0, so the drag is in progress when
    // the wheel freezes.
    Back();
    ASSERT_TRUE(PlayActions::IsDialogShowing());
    driver.MoveWorld(slots[1]);
    driver.Step(3);
    EXPECT_EQ(LineDrawer::instance()->spelled.Slots(), (std::vector<int>{0}));
    driver.ReleaseWorld(slots[1]);
    driver.Step();
    EXPECT_TRUE(LineDrawer::instance()->isDragging);  // frozen, not cancelled
    EXPECT_EQ(LineDrawer::instance()->spelled.Slots(), (std::vector<int>{0}));
    // panWord lists the letters slot by slot, so index 1 is the letter in slot 1. It is on the
    // wheel and not yet selected, and would join the selection if typing were not frozen too.
    driver.TypeLetter(Upper(Pan::instance()->panWord)[1]);
    driver.Step();
    EXPECT_EQ(LineDrawer::instance()->spelled.Slots(), (std::vector<int>{0}));
}

TEST_F(PlayDialogsTest, AFingerLiftedWhileADialogWasOpenEndsTheDragUnjudged) {
    Start(1, 0, 0);
    const auto& slots = *Pan::instance()->letterPositions;
    driver.PressWorld(slots[0]);
    driver.Step();
    Back();
    ASSERT_TRUE(PlayActions::IsDialogShowing());
    // The release happens under the open dialog, where the frozen wheel does not act on it. The
    // drag is still pending when the dialog closes.
    driver.ReleaseWorld(slots[0]);
    driver.Step();
    driver.StepSeconds(0.4f);
    Back();  // the dialog takes the key and closes
    ASSERT_FALSE(PlayActions::IsDialogShowing());
    // The wheel runs again in this frame, finds the pointer up and drops the selection without
    // submitting it.
    driver.Step();
    LineDrawer& drawer = *LineDrawer::instance();
    EXPECT_FALSE(drawer.isDragging);
    EXPECT_TRUE(drawer.spelled.Empty());
    EXPECT_TRUE(drawer.lineRenderer->positions().empty());
    EXPECT_FALSE(TextPreview::instance()->content->activeSelf());
    // The dropped letter did not count towards the bonus words either.
    EXPECT_EQ(Prefs::extraProgress.Get(), 0);
    // The next press starts a fresh selection.
    driver.PressWorld(slots[1]);
    driver.Step();
    EXPECT_EQ(drawer.spelled.Slots(), (std::vector<int>{1}));
}

TEST_F(PlayDialogsTest, TheTapThatClosesADialogIsNotTakenForAWord) {
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("god"));
    Spell("DOG");  // the not-a-word message
    // Waits until the first message has gone, so that one seen at the end could come only from the
    // closing tap.
    driver.StepSeconds(1.2f);
    ASSERT_FALSE(ExtraWord::instance()->isNotWordMessageShowing);
    Back();
    driver.StepSeconds(0.4f);
    auto* pause = dynamic_cast<PauseDialog*>(Current());
    ASSERT_NE(pause, nullptr);
    Tap(ButtonIn(pause, "Card/Continue"));
    EXPECT_FALSE(PlayActions::IsDialogShowing());
    // One more frame with the dialog gone, in which the wheel could mistake the end of the tap for
    // a drag.
    driver.Step();
    EXPECT_FALSE(ExtraWord::instance()->isNotWordMessageShowing);
    EXPECT_FALSE(LineDrawer::instance()->isDragging);
}

TEST_F(PlayDialogsTest, ThePauseMenuReturnsToTheModesMenu) {
    Start(1, 0, 0);
    Back();
    driver.StepSeconds(0.4f);
    auto* pause = dynamic_cast<PauseDialog*>(Current());
    ASSERT_NE(pause, nullptr);
    // Empties the log so that the scene name found below must have been written after the tap.
    engine::Log::Clear();
    Tap(ButtonIn(pause, "Card/Menu"));
    // The screen fades out before the menu scene is asked for.
    driver.StepSeconds(0.5f);
    EXPECT_TRUE(engine::Log::Contains("SelectLevel"));
    EXPECT_FALSE(PlayActions::IsDialogShowing());
}

TEST_F(PlayDialogsTest, HowToPlayOpensOnThePlayersFirstClassicVerseAndOnlyThen) {
    struct Case {
        ModeType mode;
        int32_t world, subWorld, level;
    };
    // The introduction, and a verse of a book in the classic mode (as the verse of the day plays).
    for (Case c : {Case{ModeType::CLASSIC, 0, 0, 0}, Case{ModeType::CLASSIC, 1, 0, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 1000 + c.world);
        // The first case leaves the flag set, so each case clears it to play as a new player.
        Prefs::introHelpShown = false;
        SetMode(c.mode);
        Start(c.world, c.subWorld, c.level);
        EXPECT_FALSE(PlayActions::IsDialogShowing());
        // The flag is already set when Start returns, before the dialog appears, so it records
        // that the help is due and not that it was closed.
        EXPECT_TRUE(Prefs::introHelpShown.Get());
        driver.StepSeconds(0.5f);
        ASSERT_TRUE(Showing(DialogType::HowtoPlay));
        // Four steps, each a picture beside a heading and a line, and Got it.
        for (const char* step : {"Rows", "Wheel", "Bonus", "Hint"}) {
            EXPECT_NE(
                Current()->gameObject()->FindChild(std::string("Card/Step") + step + "/Picture"),
                nullptr)
                << step;
        }
        Tap(ButtonIn(Current(), "Card/GotIt"));
        EXPECT_FALSE(PlayActions::IsDialogShowing());
        // The next verse, in any mode, goes straight to the wheel.
        Start(c.world, c.subWorld, c.level);
        // A full second is twice the wait in which the dialog appeared the first time, so a late
        // opening would be seen.
        driver.StepSeconds(1);
        EXPECT_FALSE(PlayActions::IsDialogShowing());
        SetMode(ModeType::BIBLE);
        Start(1, 0, 0);
        driver.StepSeconds(1);
        EXPECT_FALSE(PlayActions::IsDialogShowing());
    }
}

TEST_F(PlayDialogsTest, ARandomModeVerseLeavesHowToPlayToThePauseDialog) {
    for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Prefs::introHelpShown = false;
        SetMode(mode);
        Start(1, 0, 0);
        driver.StepSeconds(1);
        EXPECT_FALSE(PlayActions::IsDialogShowing());
        // Still unseen: the first classic verse shows it.
        EXPECT_FALSE(Prefs::introHelpShown.Get());
    }
}

TEST_F(PlayDialogsTest, ClaimsPayTwoCoinsAtFiveAndFourAtTenOnceTheTargetRises) {
    Start(1, 0, 0);
    CurrencyController::SetBalance(0);
    // One word short of the target of 5: the dialog shows 4/5 and offers no claim.
    Prefs::extraProgress = 4;
    Prefs::totalExtraAdded = 4;
    ExtraWordDialog* bonus = OpenBonus();
    ASSERT_NE(bonus, nullptr);
    EXPECT_FALSE(bonus->claimButton->activeSelf());
    EXPECT_EQ(bonus->progressText->text, "4/5");
    bonus->Close();
    driver.StepSeconds(0.4f);

    Prefs::extraProgress = 7;
    Prefs::totalExtraAdded = 7;
    // Prefs were written directly, so the button's light has to be refreshed by hand before it is
    // checked.
    ExtraWord::instance()->UpdateUI();
    EXPECT_TRUE(ExtraWord::instance()->lightOpenEffect->activeSelf());
    bonus = OpenBonus();
    ASSERT_TRUE(bonus->claimButton->activeSelf());
    // The claim says what it pays.
    EXPECT_EQ(bonus->claimLabel->text, "Claim 2 coins");
    Tap(bonus->claimButton->GetComponent<engine::Button>());
    // A claim takes the target off the progress and keeps the rest: 7 - 5 = 2.
    EXPECT_EQ(Prefs::extraProgress.Get(), 2);
    EXPECT_EQ(bonus->progressText->text, "2/5");
    EXPECT_FALSE(bonus->claimButton->activeSelf());
    EXPECT_FALSE(ExtraWord::instance()->lightOpenEffect->activeSelf());
    driver.StepSeconds(1);
    EXPECT_EQ(CurrencyController::GetBalance(), 2);
    EXPECT_EQ(Prefs::extraTarget.Get(), 5);

    // After 11 words ever counted, the next claim raises the target to 10 for good.
    Prefs::extraProgress = 5;
    // The total counts every bonus word and is separate from the progress. At 7 the claim above
    // left the target at 5; at 11 the next one raises it.
    Prefs::totalExtraAdded = 11;
    bonus->Close();
    driver.StepSeconds(0.4f);
    bonus = OpenBonus();
    Tap(bonus->claimButton->GetComponent<engine::Button>());
    EXPECT_EQ(Prefs::extraTarget.Get(), 10);
    EXPECT_EQ(bonus->progressText->text, "0/10");
    driver.StepSeconds(1);
    // The claim that raises the target is itself still paid at the old rate: 2 + 2 = 4 coins, and
    // 5 - 5 leaves 0/10.
    EXPECT_EQ(CurrencyController::GetBalance(), 4);

    // At 10 a claim pays 4; closing the dialog at once still credits every coin.
    Prefs::extraProgress = 10;
    bonus->Close();
    driver.StepSeconds(0.4f);
    bonus = OpenBonus();
    Tap(bonus->claimButton->GetComponent<engine::Button>());
    bonus->Close();
    driver.StepSeconds(1);
    // The balance goes from 4 to 8, so all four coins arrived although the dialog closed right
    // after the tap.
    EXPECT_EQ(CurrencyController::GetBalance(), 8);
    EXPECT_EQ(Prefs::extraProgress.Get(), 0);
}

}  // namespace
