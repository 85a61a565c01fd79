/*
 * Starts the service bridges on one persistent object and checks what push messages, a missing
 * network, a failed dependency check and a resume lead to. Launch loads a scene, builds the bundle
 * and calls Settle, which brings results from the service threads back to the main thread. Service
 * settings therefore have to be made before Launch. The static flag notificationopened links the
 * parts: an opened message sets it, and showing the owed interstitial clears it, however many
 * scenes later.
 */
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/net/Services.h"
#include "services/AdsManager.h"
#include "services/AnalyticsBridge.h"
#include "services/SocialBridge.h"
#include "tests/services/ServicesFixture.h"

using engine::GameObject;

// The persistent services object of a run: advert manager, analytics and social bridges, with
// three scenes to walk through.
class AnalyticsBridgeTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The flag is static and outlives a test, so it is cleared here and again in TearDown.
        AnalyticsBridge::notificationopened = false;
        for (const char* name : {"One", "Two", "Three"}) engine::Engine::RegisterScene(name, {});
    }
    void TearDown() override {
        AnalyticsBridge::notificationopened = false;
        ServicesFixture::TearDown();
    }
    // Creates the bundle and lets the dependency check and the push thread answer.
    void Launch() {
        engine::Engine::LoadSceneNow("One");
        GameObject* bundle = GameObject::Create("Bundle");
        // The bundle has to survive the later loads of Two and Three, since the owed interstitial
        // is shown from there.
        bundle->DontDestroyOnLoad();
        bundle->AddComponent<AdsManager>()->appKey = "house";
        bundle->AddComponent<AnalyticsBridge>();
        bundle->AddComponent<SocialBridge>();
        Settle();
    }
    // Waits for the service threads, then runs a frame so their main-thread requests land.
    void Settle() {
        // The order matters: messages are handled once the dependency check has passed, so that is
        // waited for first, then the messages are flushed, and the frame runs what both left for
        // the main thread.
        platform::AnalyticsService::Wait();
        platform::PushMessaging::Flush();
        driver.Step();
    }
    // A file that does not exist gives an empty string, because the failed stream yields no
    // characters. The offline test relies on this.
    std::string EventFileText() {
        std::ifstream in(folder / platform::AnalyticsService::EVENT_FILE);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    platform::AdNetwork& net = platform::AdNetwork::Instance();
};

TEST_F(AnalyticsBridgeTest, PushOpenedLaunchShowsAnInterstitialAsSoonAsOneIsReadyScenesLater) {
    net.settings.fillRate = 0;  // nothing fills at first
    platform::Services::Configure({false, "church-news", "", false});
    Launch();
    EXPECT_TRUE(AnalyticsBridge::notificationopened);
    EXPECT_TRUE(engine::Log::Contains("Received a new message from: church-news"));
    driver.StepSeconds(3);
    engine::Engine::LoadScene("Two");
    driver.StepSeconds(1);
    engine::Engine::LoadScene("Three");
    driver.Step();
    EXPECT_FALSE(net.ShowingCard());
    net.settings.fillRate = 1;
    // Raising the fill rate loads nothing by itself; a new request has to be made.
    AdsManager::instance()->LoadInsterstitial();
    // Either state will do: the card may open in the same frame in which the interstitial became
    // ready, and a shown one need no longer count as ready.
    ASSERT_TRUE(
        driver.StepUntil([&] { return net.IsInterstitialReady() || net.ShowingCard(); }, 600));
    driver.Step();
    EXPECT_TRUE(net.ShowingCard()) << "shown on the first frame after it became ready";
    EXPECT_FALSE(AnalyticsBridge::notificationopened);
    net.CloseCard();
    net.settings.interstitialCap = 0;
    // Eight seconds outlast the five-second wait and the fill, so another interstitial is loaded.
    // With the flag cleared it must stay unshown.
    driver.StepSeconds(8);
    EXPECT_TRUE(net.IsInterstitialReady());
    EXPECT_FALSE(net.ShowingCard()) << "one opened message owes one interstitial";
}

TEST_F(AnalyticsBridgeTest, MessageWhileInUseOnlyLogsItsSender) {
    Launch();
    // The line break in the sender's name is logged as a question mark, which keeps the entry on
    // one line.
    platform::PushMessaging::Deliver({"daily\nverse", false, ""});
    Settle();
    EXPECT_TRUE(engine::Log::Contains("Received a new message from: daily?verse"));
    EXPECT_FALSE(AnalyticsBridge::notificationopened);
    EXPECT_NE(EventFileText().find("level_start"), std::string::npos);
}

TEST_F(AnalyticsBridgeTest, OfflineStartStartsNeitherServiceEvenOnceOnline) {
    platform::Services::Configure({true, "church-news", "", false});
    Launch();
    driver.StepSeconds(0.5f);
    // The network comes back after the bridges have started, and they must not try again. An
    // opened message is waiting as well, so a late start would show in the flag and the log.
    platform::Network::SetReachable(true);
    driver.StepSeconds(1);
    Settle();
    EXPECT_FALSE(AnalyticsBridge::notificationopened);
    EXPECT_FALSE(engine::Log::Contains("Received a new message"));
    EXPECT_FALSE(platform::SocialClient::IsInitialized());
    EXPECT_EQ(EventFileText(), "");
}

TEST_F(AnalyticsBridgeTest, SocialBridgeReportsTheActivationAfterStarting) {
    Launch();
    driver.StepSeconds(0.5f);
    EXPECT_TRUE(platform::SocialClient::IsInitialized());
    // The activation is looked for in the analytics event file, so the social service's event has
    // to end up there too.
    EXPECT_NE(EventFileText().find(platform::SocialClient::EVENT_ACTIVATE_APP), std::string::npos);
}

TEST_F(AnalyticsBridgeTest, FailedDependencyCheckLogsAndHandlesNothing) {
    // The answer must be in place before Launch runs the check. A message is set up too, so the
    // flag staying false shows that it was not handled.
    platform::AnalyticsService::SetCheckAnswer(platform::DependencyStatus::UnavailableMissing);
    platform::Services::Configure({false, "church-news", "", false});
    Launch();
    EXPECT_TRUE(engine::Log::Contains(
        "AnalyticsBridge: could not resolve all dependencies: UnavailableMissing"));
    EXPECT_FALSE(AnalyticsBridge::notificationopened);
    EXPECT_EQ(EventFileText().find("level_start"), std::string::npos);
}

TEST_F(AnalyticsBridgeTest, ResumeAsksForAnInterstitialAndShowsNothing) {
    net.settings.fillRate = 0;
    Launch();
    // Lets the start-up request fail while nothing fills, so the interstitial found ready later
    // comes from a request made after the rate was raised.
    driver.StepSeconds(2);
    net.settings.fillRate = 1;
    engine::Engine::SetApplicationPaused(true);
    engine::Engine::SetApplicationPaused(false);
    EXPECT_TRUE(engine::Log::Contains("Application Paused"));
    EXPECT_TRUE(engine::Log::Contains("Application Resumed"));
    driver.StepSeconds(1.2f);
    EXPECT_TRUE(net.IsInterstitialReady());
    EXPECT_FALSE(net.ShowingCard());
}
