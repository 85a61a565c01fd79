/*
 * Drives the singleton ad network on stepped time and checks the notifications it raises. The
 * fixture adds recording handlers, Start brings the network up, and the tests then alternate calls
 * with driver steps, because answers to loads and countdowns arrive in later frames. What the
 * handlers recorded is compared at the end.
 */
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "tests/platform/PlatformFixture.h"

using platform::AdCard;
using platform::AdError;
using platform::AdNetwork;

// A started network with its notifications counted.
class AdNetworkTest : public PlatformFixture {
  protected:
    // The base set-up resets the network, so the handlers are added after it. They capture this
    // fixture, while the network outlives it.
    void SetUp() override {
        PlatformFixture::SetUp();
        net.onInterstitialReady.Add([this] { ++ready; });
        net.onInterstitialLoadFailed.Add([this](const AdError& e) { failures.push_back(e.code); });
        net.onInterstitialClosed.Add([this] { ++closed; });
        net.onRewardedVideoAvailabilityChanged.Add([this](bool a) { availability.push_back(a); });
        net.onRewardedVideoAdRewarded.Add([this](const std::string& p) { payouts.push_back(p); });
    }
    void Start() {
        net.Init("house");
        driver.StepSeconds(1.0f);
        ASSERT_TRUE(net.IsInitialized());
    }

    AdNetwork& net = AdNetwork::Instance();
    int ready = 0, closed = 0;
    std::vector<int> failures;
    std::vector<bool> availability;
    std::vector<std::string> payouts;
};

TEST_F(AdNetworkTest, LoadBeforeStartFailsAndStartLoadsARewardedVideo) {
    net.LoadInterstitial();
    driver.Step(2);
    EXPECT_EQ(failures, std::vector<int>{AdError::NOT_INITIALIZED});
    Start();
    driver.StepSeconds(1.1f);
    EXPECT_TRUE(net.IsRewardedVideoAvailable());
    EXPECT_EQ(availability, std::vector<bool>{true});
}

TEST_F(AdNetworkTest, InterstitialIsFilledAtMostOncePerCap) {
    Start();
    net.LoadInterstitial();
    driver.StepSeconds(1.1f);
    ASSERT_TRUE(net.IsInterstitialReady());
    // Showing uses up the loaded interstitial, so readiness drops at once while the card is up.
    net.ShowInterstitial();
    ASSERT_TRUE(net.ShowingCard());
    EXPECT_EQ(net.ShowingCard()->kind, AdCard::Kind::Interstitial);
    EXPECT_FALSE(net.IsInterstitialReady());
    net.CloseCard();
    EXPECT_EQ(closed, 1);

    net.LoadInterstitial();
    // The second request is held, not refused: 60 seconds bring neither a fill nor a failure, and
    // 61 more, 121 in all, bring the fill without another load call.
    driver.StepSeconds(60);
    EXPECT_FALSE(net.IsInterstitialReady()) << "the cap holds the next fill back";
    EXPECT_TRUE(failures.empty());
    driver.StepSeconds(61);
    EXPECT_TRUE(net.IsInterstitialReady());
    EXPECT_EQ(ready, 2);
}

TEST_F(AdNetworkTest, NoFillAndNoNetworkAnswerFailures) {
    Start();
    // Each request meets one obstacle only. The fill rate goes back to 1 before the second, so its
    // failure can come only from the missing network.
    net.settings.fillRate = 0;
    net.LoadInterstitial();
    driver.StepSeconds(1.1f);
    platform::Network::SetReachable(false);
    net.settings.fillRate = 1;
    net.LoadInterstitial();
    driver.StepSeconds(1.1f);
    EXPECT_EQ(failures, (std::vector<int>{AdError::NO_FILL, AdError::NO_NETWORK}));
    EXPECT_FALSE(net.IsInterstitialReady());
}

TEST_F(AdNetworkTest, RewardedVideoPaysOutOnlyAfterItsCountdown) {
    Start();
    // Starting the network also loads a rewarded video, which needs this time to arrive.
    driver.StepSeconds(1.1f);
    net.ShowRewardedVideo("coins");
    ASSERT_TRUE(net.ShowingCard());
    EXPECT_EQ(availability.back(), false);
    // The countdown runs for 4.5 seconds, stands still for the 2 paused ones, then runs 0.7 more
    // and has paid by 5.2. Had paused time counted, it would stand at 6.5 and the check during the
    // pause would fail.
    driver.StepSeconds(4.5f);
    EXPECT_TRUE(payouts.empty());
    net.OnApplicationPause(true);
    driver.StepSeconds(2);
    EXPECT_TRUE(payouts.empty()) << "the countdown waits while the app is paused";
    net.OnApplicationPause(false);
    driver.StepSeconds(0.7f);
    EXPECT_EQ(payouts, std::vector<std::string>{"coins"});
    net.CloseCard();
    driver.StepSeconds(1.1f);
    EXPECT_TRUE(net.IsRewardedVideoAvailable()) << "the network loads the next one itself";
}

TEST_F(AdNetworkTest, RewardedVideoClosedEarlyPaysNothing) {
    Start();
    driver.StepSeconds(1.1f);
    net.ShowRewardedVideo("coins");
    driver.StepSeconds(2);
    net.CloseCard();
    // With these steps 7 seconds have passed since the video opened, enough for a payout if
    // closing had not ended the countdown.
    driver.StepSeconds(5);
    EXPECT_TRUE(payouts.empty());
}

TEST_F(AdNetworkTest, BannerLoadsThenShowsAndHides) {
    int loaded = 0;
    net.onBannerLoaded.Add([&] { ++loaded; });
    Start();
    net.LoadBanner(AdNetwork::BannerSize::Banner, AdNetwork::BannerPosition::Bottom);
    // A display call before the load has finished is remembered: nothing is visible yet, but the
    // banner appears once loaded, without a second call.
    net.DisplayBanner();
    EXPECT_FALSE(net.IsBannerVisible());
    driver.StepSeconds(1.1f);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(net.IsBannerVisible());
    net.HideBanner();
    EXPECT_FALSE(net.IsBannerVisible());
}
