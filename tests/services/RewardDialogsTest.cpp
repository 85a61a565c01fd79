/*
 * Checks that rewards reach the balance exactly once and that offers appear only when they should.
 * The dialog tests open a dialog through the controller, press its buttons or the back key, and
 * compare the balance with one read beforehand. The advert tests run on two separate times:
 * stepped frames move the video, the dialogs and the buttons' refresh, while the period between
 * videos follows the fixture's wall clock, which stands still until a test adds to it. The rest
 * covers the rating prompt, the quit and OK dialogs, and the day track of the daily reward.
 */
#include "content/ConfigController.h"
#include "progress/ActionTime.h"
#include "progress/Prefs.h"
#include "progress/Statistics.h"
#include "services/DailyRewardDialog.h"
#include "services/DailyRewardOffer.h"
#include "services/GameLinks.h"
#include "services/OkDialog.h"
#include "services/QuitGameDialog.h"
#include "services/RateDialog.h"
#include "services/RewardedButton.h"
#include "services/RewardedVideoDialog.h"
#include "services/ShowRateDialog.h"
#include "services/TimerText.h"
#include "tests/services/ServiceSceneFixture.h"

using engine::GameObject;

class RewardDialogsTest : public ServiceSceneFixture {
  protected:
    // Sets the amount before the dialog is shown, so the labels are filled in when it appears. The
    // payout is later taken from the amount label, which makes SetAmount a needed step and not
    // just decoration.
    DailyRewardDialog* OpenDaily(int amount) {
        auto* d = dynamic_cast<DailyRewardDialog*>(dc->GetDialog(DialogType::DailyReward));
        EXPECT_NE(d, nullptr);
        d->SetAmount(amount);
        dc->ShowDialog(d, DialogShow::STACK);
        driver.StepSeconds(0.5f);
        return d;
    }
};

TEST_F(RewardDialogsTest, DailyRewardPaysOnceByClaimOrBackKey) {
    // Both ways out must lead to the same single payout, so each round takes its own starting
    // balance and expects exactly 10 more.
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "claim");
        int before = CurrencyController::GetBalance();
        DailyRewardDialog* d = OpenDaily(10);
        EXPECT_EQ(d->amountText->text, "10");
        EXPECT_EQ(d->messageText->text, "Welcome back! Here are 10 coins for today.");
        if (backKey) {
            PressBack();
        } else {
            Tap(d->gameObject()->FindChild("Card/Claim"));
        }
        EXPECT_FALSE(dc->IsDialogShowing());
        d->Close();  // a second close pays nothing more
        EXPECT_EQ(CurrencyController::GetBalance(), before + 10);
        driver.StepSeconds(0.5f);
    }
}

TEST_F(RewardDialogsTest, DailyRewardStillOnScreenWhenTheGameQuitsIsPaid) {
    int before = CurrencyController::GetBalance();
    OpenDaily(10);
    // Reset removes the engine's objects, the open dialog among them, so the payout has to happen
    // during the teardown. The balance is read afterwards and must not depend on any object of the
    // scene. A dialog pointer kept from before this call is no longer valid.
    engine::Engine::Reset();  // the game quits with the reward still showing
    EXPECT_EQ(CurrencyController::GetBalance(), before + 10);
}

TEST_F(RewardDialogsTest, DailyRewardClaimedBeforeTheGameQuitsIsNotPaidAgain) {
    int before = CurrencyController::GetBalance();
    // No frame is stepped between the close and the reset, so the teardown meets a dialog that has
    // only just been closed. Its payment on teardown must see that the claim was already paid.
    OpenDaily(10)->Close();
    engine::Engine::Reset();
    EXPECT_EQ(CurrencyController::GetBalance(), before + 10);
}

TEST_F(RewardDialogsTest, AmountLabelWithoutANumberPaysNothing) {
    int before = CurrencyController::GetBalance();
    DailyRewardDialog* d = OpenDaily(10);
    // The amount set was 10, but the label is what counts when the dialog closes. Text that is not
    // a number gives no payout and a line in the log, not a fallback to the earlier amount.
    d->amountText->text = "ten";
    d->Close();
    EXPECT_EQ(CurrencyController::GetBalance(), before);
    EXPECT_TRUE(engine::Log::Contains("the amount label holds no amount"));
}

TEST_F(RewardDialogsTest, RewardedButtonFollowsAvailabilityAndAVideoPaysFiveCoins) {
    // Delays the first video, so that the button can be seen without an offer before one arrives.
    platform::AdNetwork::Instance().settings.fillLatency = 3;
    GameObject* canvas = GameObject::Find("Canvas");
    GameObject* node = ServicesSetup::RewardedButtonNode(canvas, {0, 0});
    driver.Step(2);
    GameObject* content = node->FindChild("Content");
    EXPECT_FALSE(content->activeSelf()) << "no video yet";
    // Frames last 1/60 s, so 60 * 6 of them give the video up to six seconds to arrive, twice the
    // latency set above.
    ASSERT_TRUE(driver.StepUntil([] { return AdsManagerAvailable(); }, 60 * 6));
    driver.StepSeconds(1.05f);
    EXPECT_TRUE(content->activeSelf()) << "shown within a second of availability";

    int before = CurrencyController::GetBalance();
    Tap(node);
    EXPECT_TRUE(platform::AdNetwork::Instance().ShowingCard());
    // Long enough for the video to run out and the reward dialog to open. The dialog is already
    // current while the advert card is still up.
    driver.StepSeconds(5.3f);
    auto* reward = dynamic_cast<RewardedVideoDialog*>(dc->current.Get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->amountText->text, "5");
    EXPECT_TRUE(node->FindChild("Countdown")->activeSelf());
    EXPECT_FALSE(content->activeSelf());
    // The card is closed and a frame run before Claim is tapped, so that the tap reaches the
    // dialog and not the card.
    platform::AdNetwork::Instance().CloseCard();
    driver.Step();
    Tap(reward->gameObject()->FindChild("Card/Claim"));
    EXPECT_EQ(CurrencyController::GetBalance(), before + 5);
}

TEST_F(RewardDialogsTest, RewardedVideosKeepTheirPeriodOnEveryOffer) {
    platform::AdNetwork::Instance().settings.fillLatency = 0.5;
    GameObject* canvas = GameObject::Find("Canvas");
    // The play screen's offer and the shop's.
    GameObject* play = ServicesSetup::RewardedButtonNode(canvas, {0, 200});
    GameObject* shop = ServicesSetup::RewardedButtonNode(canvas, {0, -200});
    auto offered = [](GameObject* node) { return node->FindChild("Content")->activeSelf(); };
    auto counting = [](GameObject* node) { return node->FindChild("Countdown")->activeSelf(); };
    ASSERT_TRUE(driver.StepUntil([] { return AdsManagerAvailable(); }, 60 * 6));
    // The buttons take up a change of availability within a second, so a little more than that is
    // stepped before looking at them.
    driver.StepSeconds(1.05f);
    ASSERT_TRUE(offered(play) && offered(shop));

    const int before = CurrencyController::GetBalance();
    Tap(shop);
    driver.StepSeconds(5.3f);
    platform::AdNetwork::Instance().CloseCard();
    auto* reward = dynamic_cast<RewardedVideoDialog*>(dc->current.Get());
    ASSERT_NE(reward, nullptr);
    reward->Claim();
    EXPECT_EQ(CurrencyController::GetBalance(), before + 5);
    // The payout's time is stored: both offers count the same period down, a new video comes
    // in meanwhile but is not offered, and a press shows none.
    EXPECT_TRUE(ActionTime::StoredActionTime(RewardedButton::ACTION_NAME).has_value());
    // Only this addition moves the wall clock; the stepped frames just let the buttons notice it.
    // Ten seconds gone and about 50 left make a period of 60, and the 51 added further down bring
    // the total to 61, just past its end.
    clock += 10;
    driver.StepSeconds(1.5f);
    for (GameObject* node : {play, shop}) {
        EXPECT_FALSE(offered(node));
        EXPECT_TRUE(counting(node));
        const int left = node->FindChild("Countdown/Timer")->GetComponent<TimerText>()->timeValue;
        EXPECT_NEAR(left, 50, 1);
    }
    // Makes sure a video is ready, so that the refused press below can only be due to the running
    // period.
    ASSERT_TRUE(AdsManagerAvailable());
    driver.StepSeconds(0.5f);
    Tap(play);
    EXPECT_FALSE(platform::AdNetwork::Instance().ShowingCard());
    // Once the period has passed on the wall clock, both offer a video again.
    clock += 51;
    driver.StepSeconds(1.5f);
    for (GameObject* node : {play, shop}) {
        EXPECT_TRUE(offered(node));
        EXPECT_FALSE(counting(node));
    }
    Tap(play);
    EXPECT_TRUE(platform::AdNetwork::Instance().ShowingCard());
}

TEST_F(RewardDialogsTest, RewardedButtonOfferIsReadableAndDrawnOverTheCountdown) {
    GameObject* node = ServicesSetup::RewardedButtonNode(GameObject::Find("Canvas"), {0, 0});
    GameObject* content = node->FindChild("Content");
    // While a video can be watched the offer is what the button shows, also mid-countdown.
    EXPECT_GT(content->GetSiblingIndex(), node->FindChild("Countdown")->GetSiblingIndex());
    GameObject* coin = content->FindChild("Coin");
    auto* label = content->FindChild("Label")->GetComponent<engine::Text>();
    ASSERT_EQ(label->text, "+5 Free");
    // Positions are centres, so an edge lies half a width to either side. The label is measured by
    // the preferred width of its text, since the words can be narrower or wider than the box that
    // holds them.
    float textLeft = label->gameObject()->localPosition().x - label->PreferredWidth() / 2;
    float textRight = label->gameObject()->localPosition().x + label->PreferredWidth() / 2;
    float coinLeft = coin->localPosition().x - coin->size().x / 2;
    float coinRight = coin->localPosition().x + coin->size().x / 2;
    EXPECT_LE(coinRight, textLeft) << "the coin covers the amount";
    float faceHalf = node->size().x / 2 - 8;  // clear of the rim
    EXPECT_GE(coinLeft, -faceHalf);
    EXPECT_LE(textRight, faceHalf) << "the words run off the face";
}

// The play screen's free-coins badge names the amount a video really pays, and a press while
// its period runs shows no video, even with one ready and the press landing on the badge.
TEST_F(RewardDialogsTest, FreeCoinsBadgeShowsItsAmountAndHonoursItsPeriod) {
    platform::AdNetwork::Instance().settings.fillLatency = 1;
    GameObject* node = ServicesSetup::FreeCoinsBadge(GameObject::Find("Canvas"), {0, 0});
    driver.Step(2);
    auto* label = node->FindChild("Content/Label")->GetComponent<engine::Text>();
    // The amount is taken from the configuration and not written out here, so the badge must
    // follow it; with the fixture's 5 the label reads +5.
    EXPECT_EQ(label->text, "+" + std::to_string(ConfigController::Config().rewardedVideoAmount));
    ASSERT_TRUE(driver.StepUntil([] { return AdsManagerAvailable(); }, 60 * 6));
    driver.StepSeconds(1.05f);
    Tap(node);
    ASSERT_TRUE(platform::AdNetwork::Instance().ShowingCard());
    driver.StepSeconds(5.3f);
    platform::AdNetwork::Instance().CloseCard();
    driver.Step();
    // Closes the reward dialog if it has opened, so that it neither covers the badge nor pays out
    // later. The balance compared at the end is read after this for the same reason.
    if (dc->IsDialogShowing()) dc->current->Close();
    driver.StepSeconds(0.5f);
    EXPECT_TRUE(node->FindChild("Countdown")->activeSelf());
    EXPECT_FALSE(node->FindChild("Content")->activeSelf());

    // A new video is ready, but the period is not over: the press does nothing.
    ASSERT_TRUE(driver.StepUntil([] { return AdsManagerAvailable(); }, 60 * 6));
    int before = CurrencyController::GetBalance();
    Tap(node);
    driver.Step();
    EXPECT_FALSE(platform::AdNetwork::Instance().ShowingCard());
    EXPECT_EQ(CurrencyController::GetBalance(), before);
}

TEST_F(RewardDialogsTest, RatePromptOpensUntilThePlayerHasRated) {
    auto* prompt = GameObject::Create("Prompt")->AddComponent<ShowRateDialog>();
    prompt->Show();
    // The prompt opens 0.3 s after Show: nothing may be there at 0.2 s, and at 0.8 s in total the
    // dialog must be up.
    driver.StepSeconds(0.2f);
    EXPECT_FALSE(dc->IsDialogShowing(DialogType::RateGame)) << "0.3 s later, not at once";
    driver.StepSeconds(0.6f);
    auto* rate = dynamic_cast<RateDialog*>(dc->current.Get());
    ASSERT_NE(rate, nullptr);
    // The store named is the one whose page Rate opens; on this build that page opens in the
    // browser, and the dialog says so.
    EXPECT_EQ(rate->storeName->text, "Google Play store!");
    ASSERT_TRUE(rate->browserNote);
    EXPECT_EQ(rate->browserNote->gameObject()->activeSelf(),
              platform::LinkOpener::OpensInBrowser());
    EXPECT_TRUE(platform::LinkOpener::OpensInBrowser());
    Tap(rate->gameObject()->FindChild("Card/Yes"));
    EXPECT_TRUE(GameLinks::IsGameRated());
    // The whole list is compared, so one tap must open exactly one link. The id in it is the
    // package id set in the fixture's configuration.
    EXPECT_EQ(
        platform::LinkOpener::Opened(),
        std::vector<std::string>{"https://play.google.com/store/apps/details?id=org.velmora.game"});
    driver.StepSeconds(0.5f);
    // The same prompt is asked again, now with the rating stored, and given a full second, well
    // past its 0.3 s delay.
    prompt->Show();
    driver.StepSeconds(1);
    EXPECT_FALSE(dc->IsDialogShowing()) << "no prompt after rating";
}

TEST_F(RewardDialogsTest, QuitYesQuitsAndOkRunsItsAction) {
    Dialog* quit = dc->ShowDialog(DialogType::QuitGame);
    driver.StepSeconds(0.5f);
    Tap(quit->gameObject()->FindChild("Card/Yes"));
    // Quitting is only recorded as a request here, so the engine keeps running and the test can go
    // on to the OK dialog.
    EXPECT_TRUE(engine::Engine::QuitRequested());
    driver.StepSeconds(0.5f);

    // Counts the calls, so that an action run twice would fail as well as one not run.
    int ran = 0;
    OkDialog::ShowOkDialog(
        "Note", "Saved.", [&] { ++ran; }, DialogShow::STACK);
    driver.StepSeconds(0.5f);
    ASSERT_TRUE(dc->IsDialogShowing(DialogType::Ok));
    EXPECT_EQ(TextOf(dc->current->message.Get()), "Saved.");
    Tap(dc->current->gameObject()->FindChild("Card/Ok"));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(dc->IsDialogShowing());
}

TEST_F(RewardDialogsTest, TheDailyRewardShowsTheRunItPaysFor) {
    // Played the two days before yesterday and not yesterday: today is day 3 of the run, kept
    // over the missed day.
    const int32_t today = Statistics::Today();
    // The last day played is two days back with a run of 2. Yesterday is missing, yet the run goes
    // on to 3, and the third entry of the reward table gives the 15 expected below.
    Prefs::statsLastDay = today - 2;
    Prefs::statsDayRun = 2;
    Prefs::statsLongestRun = 2;
    Prefs::statsDaysPlayed = 2;
    const int before = CurrencyController::GetBalance();
    EXPECT_EQ(DailyRewardOffer::Show(ServicesSetup::DAILY_REWARDS), 15);
    driver.StepSeconds(0.5f);
    auto* d = dynamic_cast<DailyRewardDialog*>(dc->current.Get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->amountText->text, "15");
    EXPECT_EQ(d->runText->text, "Day 3 of your run");
    EXPECT_NE(d->noteText->text.find("You missed a day"), std::string::npos);
    ASSERT_EQ(d->trackDays.size(), 7u);
    const std::vector<std::string> days{"Day 1", "Day 2", "Today", "Day 4",
                                        "Day 5", "Day 6", "Day 7"};
    // Index 2 is today, the third day. Only its ring is on, while the dots up to and including it
    // have the reached colour and the four after it the colour for days ahead.
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(d->trackDays[i]->text, days[i]);
        EXPECT_EQ(d->trackAmounts[i]->text, std::to_string(ServicesSetup::DAILY_REWARDS[i]));
        EXPECT_EQ(d->trackRings[i]->gameObject()->activeSelf(), i == 2);
        EXPECT_EQ(d->trackDots[i]->color, i <= 2 ? d->reachedColor : d->aheadColor);
    }
    d->Claim();
    EXPECT_EQ(CurrencyController::GetBalance(), before + 15);

    // Day 9 of a run shows its own week, days 8 to 14, all at the top amount.
    Prefs::statsLastDay = today - 1;
    Prefs::statsDayRun = 8;
    DailyRewardOffer::Show(ServicesSetup::DAILY_REWARDS);
    driver.StepSeconds(0.5f);
    d = dynamic_cast<DailyRewardDialog*>(dc->current.Get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->trackDays[0]->text, "Day 8");
    EXPECT_EQ(d->trackDays[1]->text, "Today");
    EXPECT_EQ(d->trackAmounts[6]->text, "30");
    EXPECT_EQ(d->noteText->text.find("You missed a day"), std::string::npos);
    d->Close();
}
