/*
 * Runs the advert manager against the process's advert network and steps the driver through
 * start-up, loading, showing and closing. A typical test adjusts the network's settings, creates a
 * manager, lets StartNetwork bring up the network, and then acts through the manager. Results are
 * read from the manager, the network or the log. The scene tests add that the first manager
 * outlives a scene load and that the banner depends on which scene comes next.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "play/AdShortcut.h"
#include "services/AdsManager.h"
#include "tests/services/ServicesFixture.h"

using engine::GameObject;

// A manager in a first scene, with its network started and counting interstitial requests.
class AdsManagerTest : public ServicesFixture {
  protected:
    AdsManager* MakeManager(const std::string& name = "Ads") {
        auto* o = GameObject::Create(name);
        auto* m = o->AddComponent<AdsManager>();
        // Set before another frame is stepped, so the key is there when StartNetwork lets the
        // network come up.
        m->appKey = "house";
        return m;
    }
    // Steps until the network has answered start-up and the first interstitial.
    void StartNetwork() {
        driver.StepSeconds(2.0f);
        ASSERT_TRUE(net.IsInitialized());
    }
    // Refers to the network the manager itself talks to, so a setting changed here takes effect on
    // the manager's next requests.
    platform::AdNetwork& net = platform::AdNetwork::Instance();
};

TEST_F(AdsManagerTest, StartsTheNetworkAndKeepsAnInterstitialAndARewardedVideoLoaded) {
    AdsManager* m = MakeManager();
    StartNetwork();
    EXPECT_TRUE(m->IsInsterstitialAvailable());
    EXPECT_TRUE(m->rewardedVideoAvailability);
    EXPECT_TRUE(engine::Log::Contains("AdsManager: advert service initialised"));
    EXPECT_TRUE(engine::Log::Contains("AdsManager: interstitial is ready"));
}

TEST_F(AdsManagerTest, NextInterstitialIsAskedForFiveSecondsAfterAShowNotAtOnce) {
    net.settings.interstitialCap = 0;
    AdsManager* m = MakeManager();
    StartNetwork();
    m->ShowInsterstitial();
    EXPECT_FALSE(m->IsInsterstitialAvailable());
    // No time is stepped between the show and the close, so the five seconds begin at the same
    // moment for both. After 4.5 s nothing may be loaded; 0.6 s more makes 5.1 s, just past the
    // request.
    net.CloseCard();
    driver.StepSeconds(4.5f);
    EXPECT_FALSE(m->IsInsterstitialAvailable()) << "no request before 5 s";
    driver.StepSeconds(0.6f + 1.1f);  // the request at 5 s, then the fill latency
    EXPECT_TRUE(m->IsInsterstitialAvailable());
}

TEST_F(AdsManagerTest, ShowWithNothingReadyDoesNothing) {
    // With a fill rate of 0 the start-up request fails, which leaves the manager with nothing to
    // show.
    net.settings.fillRate = 0;
    AdsManager* m = MakeManager();
    StartNetwork();
    m->ShowInsterstitial();
    EXPECT_FALSE(net.ShowingCard());
    EXPECT_TRUE(engine::Log::Contains("AdsManager: interstitial failed to load: No ads to show"));
}

TEST_F(AdsManagerTest, SecondManagerInALaterSceneLeavesTheFirstInCharge) {
    net.settings.interstitialCap = 0;
    engine::Engine::RegisterScene("A", [this] { MakeManager("First"); });
    engine::Engine::RegisterScene("B", [this] { MakeManager("Second"); });
    engine::Engine::LoadSceneNow("A");
    AdsManager* first = AdsManager::instance();
    StartNetwork();
    engine::Engine::LoadScene("B");
    driver.Step(2);
    // The first manager's object survives the load of B, while the object that B creates is
    // removed because a manager is already in charge.
    EXPECT_EQ(AdsManager::instance(), first);
    EXPECT_NE(GameObject::Find("First"), nullptr);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    // One manager hears each notification: one ready line per fill.
    engine::Log::Clear();
    first->ShowInsterstitial();
    net.CloseCard();
    // Seven seconds cover the five-second wait and the fill after it, so one new ready line is
    // due. A second listener would make it two.
    driver.StepSeconds(7);
    int readyLines = 0;
    for (const auto& l : engine::Log::Lines())
        readyLines += l.text == "AdsManager: interstitial is ready";
    EXPECT_EQ(readyLines, 1);
}

TEST_F(AdsManagerTest, DebugTextIsHiddenAndNeverWrittenWhenDebugModeIsOff) {
    for (bool debug : {false, true}) {
        // Both rounds need a network that has not started yet, so the engine and the services are
        // reset before any object of the round is created.
        engine::Engine::Reset();
        ResetServices();
        auto* label = GameObject::Create("Debug")->AddComponent<engine::Text>();
        label->text = "untouched";
        AdsManager* m = MakeManager();
        m->DebugMode = debug;
        m->DebugTxt = label;
        StartNetwork();
        EXPECT_EQ(label->gameObject()->activeSelf(), debug);
        EXPECT_EQ(label->text, debug ? "Insterstitial is ready" : "untouched");
    }
}

TEST_F(AdsManagerTest, RewardedPayoutRunsThePendingCallbackOnce) {
    AdsManager* m = MakeManager();
    StartNetwork();
    int paid = 0;
    m->ShowRewardedVideo([&] { ++paid; });
    // The payout is due while the card is still open: the count is read before the card is closed.
    driver.StepSeconds(5.2f);
    EXPECT_EQ(paid, 1);
    net.CloseCard();
    driver.StepSeconds(1.5f);
    // Without a new video ready, the second show would do nothing and the unchanged count would
    // prove nothing.
    EXPECT_TRUE(m->rewardedVideoAvailability);
    m->ShowRewardedVideo();  // no callback: nothing pending any more
    driver.StepSeconds(5.2f);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsManagerTest, AdShortcutShowsAnInterstitialThroughTheManager) {
    MakeManager();
    // The shortcut is handed no manager, so it has to find the one in charge by itself.
    auto* shortcut = GameObject::Create("Shortcut")->AddComponent<AdShortcut>();
    StartNetwork();
    shortcut->showad();
    EXPECT_TRUE(net.ShowingCard());
}

TEST_F(AdsManagerTest, BannerOfTheMenusGoesWithTheTitleAndThePlayScreens) {
    for (const char* name : {"SelectMode", "SelectSubworld", "Home", "MainEx"}) {
        // Empty scenes are enough, because the banner is expected to follow the scene's name and
        // not its contents.
        engine::Engine::RegisterScene(name, [] {});
    }
    engine::Engine::LoadSceneNow("SelectMode");
    AdsManager* m = MakeManager();
    m->loadBannerAtStart = true;
    StartNetwork();
    struct Case {
        const char* next;
        bool bannerStays;
    };
    for (Case c : {Case{"SelectSubworld", true}, Case{"Home", false}, Case{"MainEx", false}}) {
        // The case before may have ended in another scene with the banner gone, so each one
        // returns to the menu and shows the banner again.
        engine::Engine::LoadSceneNow("SelectMode");
        m->ShowBanner();
        driver.Step();
        ASSERT_TRUE(net.IsBannerVisible());
        engine::Engine::LoadSceneNow(c.next);
        driver.Step();
        EXPECT_EQ(net.IsBannerVisible(), c.bannerStays) << c.next;
    }
}
