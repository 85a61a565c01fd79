/*
 * Runs the menu scenes frame by frame with simulated taps and keys, then checks which scene,
 * dialog or advert is up and what was remembered. State passes between scenes through Prefs,
 * GameState, the shared advert network and the static SceneChecker::firsttimeads, so a test writes
 * these before the load that reads them. The first group covers the start, the remembered scene,
 * the back key and the fades. The second uses a network that fills requests and covers banners,
 * interstitials, rewarded cards and their place in the draw order. Frame limits are written as 60
 * times the seconds.
 */
#include <cstdlib>
#include <string>
#include <utility>

#include "content/Utils.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SceneLoader.h"
#include "menus/ButtonGotoScene.h"
#include "menus/ButtonOpenDialog.h"
#include "menus/CustomGoToButton.h"
#include "menus/ScreenFader.h"
#include "menus/WorldItem.h"
#include "platform/net/Network.h"
#include "play/CurrencyController.h"
#include "progress/SceneEntries.h"
#include "scenes/ServicesSetup.h"
#include "scenes/UiFactory.h"
#include "services/AdsManager.h"
#include "services/DailyRewardDialog.h"
#include "services/DayAction.h"
#include "tests/menus/MenuFixture.h"

// The first scene, the remembered scene and the moves between the menu screens.
class SceneFlowTest : public MenuFixture {};

TEST_F(SceneFlowTest, ANetworkThatDoesNotAnswerIsWaitedForFifteenSecondsThenHomeOpens) {
    // An answer after 60 s comes far too late, so only the time limit can end the wait. The two
    // checks bracket it: still waiting after 14 s, gone after 15.5 s.
    platform::AdNetwork::Instance().settings.fillLatency = 60;
    Load("SceneChecker");
    EXPECT_NE(Find("Title"), nullptr);
    EXPECT_NE(Find("Loading"), nullptr);
    driver.StepSeconds(14.0f);
    EXPECT_EQ(Scene(), "SceneChecker");
    driver.StepSeconds(1.5f);
    EXPECT_EQ(Scene(), "Home");
    EXPECT_EQ(ModeController::Current(), ModeType::CLASSIC);
    EXPECT_NE(DonotDestroyOnLoad::instance(), nullptr);
}

// No advert is coming (the first verses of a new player, a network with none to give, or no
// connection): the first scene goes on at once instead of waiting the whole 15 s.
class NoAdvertToCome : public SceneFlowTest {
  protected:
    // Callers set up the network and the player first, because the load in here starts the wait.
    // The 900-frame limit only keeps the loop finite; the real demand is the next one, under 180
    // frames or 3 s. A failed ASSERT leaves this helper alone, not the calling test.
    void Check() {
        Load("SceneChecker");
        ASSERT_TRUE(driver.StepUntil([] { return Scene() != "SceneChecker"; }, 60 * 15));
        EXPECT_LT(driver.frames(), 60 * 3);
        EXPECT_EQ(Scene(), "Home");
        EXPECT_FALSE(platform::AdNetwork::Instance().ShowingCard().has_value());
    }
};

TEST_F(NoAdvertToCome, ANewPlayersFirstVerses) {
    // The network would fill a request here, so the missing advert can only come from the player
    // having no finished verses.
    Prefs::versesFinished = 0;
    platform::AdNetwork::Instance().settings.fillRate = 1;
    Check();
}

TEST_F(NoAdvertToCome, ANetworkWithNoneToGive) {
    platform::AdNetwork::Instance().settings.fillRate = 0;
    Check();
}

TEST_F(NoAdvertToCome, NoConnection) {
    platform::AdNetwork::Instance().settings.fillRate = 1;
    // The connection is shared state and has to be restored for later tests. The restoring line
    // runs even if Check fails, since a fatal failure returns only from Check.
    platform::Network::SetReachable(false);
    Check();
    platform::Network::SetReachable(true);
}

TEST_F(SceneFlowTest, AnInterstitialReadyEndsTheWaitAndIsShownBeforeTheRememberedScene) {
    platform::AdNetwork::Instance().settings.fillRate = 1;
    Prefs::lastSceneVisited = std::string("SelectMode");
    Load("SceneChecker");
    // The network starts in half a second and fills a load a second later.
    ASSERT_TRUE(driver.StepUntil([] { return Scene() != "SceneChecker"; }, 60 * 5));
    // The advert is due after about 1.5 s, so 240 frames leave room for it while still ruling out
    // the full 15 s wait.
    EXPECT_LT(driver.frames(), 60 * 4);
    EXPECT_EQ(Scene(), "SelectMode");
    EXPECT_TRUE(SceneChecker::firsttimeads);
    // The card is still up once the scene has changed, so it covers the remembered scene as that
    // opens.
    EXPECT_TRUE(platform::AdNetwork::Instance().ShowingCard().has_value());
}

// One remembered scene and mode, with the world and subworld that GameState must hold after the
// start. A 0 means that the remembered number must not be copied for that scene.
struct Restore {
    const char* scene;
    int32_t mode;
    int32_t expectWorld;
    int32_t expectSubWorld;
};

TEST_F(SceneFlowTest, RestoresTheRememberedSceneWithWhatItNeeds) {
    // World 19, subworld 22 remembered; GameState starts at 0, 0.
    const Restore cases[] = {
        {"SelectLevel", 0, 19, 22},    // both world and subworld
        {"SelectSubworld", 1, 19, 0},  // the world only
        {"SelectWorld", 2, 0, 0},      // the mode only
        {"SelectMode", 3, 0, 0},
    };
    for (const Restore& c : cases) {
        SCOPED_TRACE(c.scene);
        // Each case needs a fresh fixture, or the 19 and 22 restored by the first would still be
        // in GameState when a later one expects 0. The calls stay balanced: this TearDown closes
        // the SetUp before it, and the framework closes the last one.
        TearDown();
        SetUp();
        Prefs::lastSceneVisited = std::string(c.scene);
        Prefs::lastModeUsed = c.mode;
        Prefs::lastWorldVisited = 19;
        Prefs::lastSubworldVisited = 22;
        SceneChecker::firsttimeads = true;  // an advert was already seen: move on at once
        Load("SceneChecker");
        EXPECT_EQ(Scene(), c.scene);
        // The mode is restored for each of the four scenes, even those that need neither world nor
        // subworld.
        EXPECT_EQ(static_cast<int32_t>(ModeController::Current()), c.mode);
        EXPECT_EQ(GameState::currentWorld, c.expectWorld);
        EXPECT_EQ(GameState::currentSubWorld, c.expectSubWorld);
    }
}

TEST_F(SceneFlowTest, ARememberedChapterOutsideTheCatalogueOpensTheBooks) {
    Prefs::lastSceneVisited = std::string("SelectLevel");
    Prefs::lastWorldVisited = 1;
    // Book 1 has no chapter 400, so its verse list cannot open. The start falls back to the list
    // of books and has to log the reason.
    Prefs::lastSubworldVisited = 400;
    SceneChecker::firsttimeads = true;
    Load("SceneChecker");
    EXPECT_EQ(Scene(), "SelectWorld");
    EXPECT_TRUE(engine::Log::Contains("is not in the catalogue"));
}

TEST_F(SceneFlowTest, AnUnknownRememberedSceneOpensHome) {
    Prefs::lastSceneVisited = std::string("Nowhere");
    SceneChecker::firsttimeads = true;
    Load("SceneChecker");
    EXPECT_EQ(Scene(), "Home");
    // The log must carry the unknown name itself, so that a bad stored value can be traced.
    EXPECT_TRUE(engine::Log::Contains("Nowhere"));
}

TEST_F(SceneFlowTest, ClassicPathThroughTheMenusRemembersEachScreen) {
    Load("Home");
    Tap("PlayButton");
    ASSERT_EQ(Scene(), "SelectMode");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectMode");
    Tap("ClassicButton");
    ASSERT_EQ(Scene(), "SelectWorld");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectWorld");
    EXPECT_EQ(Prefs::lastModeUsed.Get(), 0);
    // The pager opens on the stored division (0, the introduction's page); Genesis is next.
    Tap("NextPage");
    Tap("Book_1");
    ASSERT_EQ(Scene(), "SelectSubworld");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectSubworld");
    EXPECT_EQ(Prefs::lastWorldVisited.Get(), 1);
    EXPECT_EQ(Prefs::lastDivisionSelected.Get(), 1);
    Tap("Chapter_0");
    ASSERT_EQ(Scene(), "SelectLevel");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectLevel");
    EXPECT_EQ(Prefs::lastSubworldVisited.Get(), 0);
    Tap("Verse");
    EXPECT_EQ(Scene(), "MainEx");
    // The verse scene does not replace the remembered one, so a restart during play returns to the
    // verse list it was opened from.
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectLevel");
    EXPECT_EQ(GameState::currentWorld, 1);
    EXPECT_EQ(GameState::currentLevel, 0);
}

TEST_F(SceneFlowTest, TheIntroductionBookStartsItsVerseAtOnce) {
    Load("Home");
    Tap("PlayButton");
    Tap("ClassicButton");
    // Book 0 skips both the chapter list and the verse list. No later menu screen is entered, so
    // the book list stays the remembered scene.
    Tap("Book_0");
    EXPECT_EQ(Scene(), "MainEx");
    EXPECT_EQ(GameState::currentSubWorldName, "Introduction");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectWorld");
}

TEST_F(SceneFlowTest, TheIntroductionOpensItsFirstChapterNotFinished) {
    // The last case relies on this count: "2|0" means that everything is finished only while the
    // book has exactly two chapters.
    ASSERT_EQ(Zenivo::Utils::GetNumSubworlds(0), 2);
    // Nothing finished, the first finished, both finished (it starts again).
    const std::pair<const char*, int32_t> cases[] = {{"0|0", 0}, {"1|0", 1}, {"2|0", 0}};
    for (const auto& [unlocked, chapter] : cases) {
        SCOPED_TRACE(unlocked);
        // The number before the bar is the first chapter not yet finished. With "1|0" chapter 1
        // opens; with "2|0" the number equals the chapter count, so play goes back to chapter 0.
        SecurePrefs::SetString("unlockedinfo_world_0", unlocked);
        Load("SelectWorld");
        Tap("Book_0");
        EXPECT_EQ(Scene(), "MainEx");
        EXPECT_EQ(GameState::currentSubWorld, chapter);
        EXPECT_EQ(GameState::currentLevel, 0);
    }
}

TEST_F(SceneFlowTest, ARestartAfterAnIntroductionVerseReopensTheIntroduction) {
    // A book played before leaves its number remembered.
    Prefs::lastWorldVisited = 5;
    Prefs::lastSubworldVisited = 3;
    for (const char* button : {"NextButton", "MenuButton"}) {
        SCOPED_TRACE(button);
        // The verse just played belongs to book 0, whose own press never passes through the
        // chapter list. Leaving the preview must therefore store book 0, or a restart would use
        // the older number.
        GameState::currentWorld = 0;
        GameState::currentSubWorld = 0;
        GameState::currentLevel = 0;
        Load("PreviewVerse");
        Tap(button);
        ASSERT_EQ(Scene(), "SelectSubworld");
        EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectSubworld");
        EXPECT_EQ(Prefs::lastWorldVisited.Get(), 0);
        // The next launch opens the Introduction's chapters, not another book's.
        GameState::currentWorld = 7;
        // The 7 set just before stands for a stale value: finding 0 afterwards proves that the
        // start read the book from the preferences. The 16 s limit outlasts the longest advert
        // wait of 15 s.
        Load("SceneChecker");
        ASSERT_TRUE(driver.StepUntil([] { return Scene() != "SceneChecker"; }, 60 * 16));
        EXPECT_EQ(Scene(), "SelectSubworld");
        driver.Step(2);
        EXPECT_EQ(GameState::currentWorld, 0);
        ASSERT_NE(Find("Chapter_0"), nullptr);
        EXPECT_EQ(Find("Chapter_0")->GetComponent<WorldItem>()->itemName->text, "Introduction");
        // The flag is static and may have been set during this start, so it is cleared to make the
        // next pass wait like a first launch again.
        SceneChecker::firsttimeads = false;
    }
}

TEST_F(SceneFlowTest, TheDailyRewardReachesAResumedStartOnceADay) {
    // A returning player: the last day's reward taken, the verses of a chapter remembered.
    Prefs::SetDayAction(ServicesSetup::DAILY_ACTION, DayAction::Today() - 1);
    Prefs::lastSceneVisited = std::string("SelectLevel");
    Prefs::lastWorldVisited = 1;
    Prefs::lastSubworldVisited = 0;
    // Clearing the flag makes each call act as a new launch, advert wait included. The extra half
    // second gives the dialog time to appear over the resumed scene. A failed ASSERT in here ends
    // only the lambda, not the test.
    auto startUp = [this] {
        SceneChecker::firsttimeads = false;
        ASSERT_TRUE(engine::Engine::LoadSceneNow("SceneChecker"));
        ASSERT_TRUE(driver.StepUntil([] { return Scene() != "SceneChecker"; }, 60 * 16));
        driver.StepSeconds(0.5f);
        ASSERT_EQ(Scene(), "SelectLevel");
    };
    // The balance is read before the first start, so the later difference covers everything that
    // the start and the claim pay out.
    const int before = CurrencyController::GetBalance();
    startUp();
    ASSERT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::DailyReward));
    // The cast gives null if the current dialog is of another type, which the next check catches
    // before Claim is called.
    auto* daily = dynamic_cast<DailyRewardDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(daily, nullptr);
    daily->Claim();
    EXPECT_EQ(CurrencyController::GetBalance(), before + ServicesSetup::DAILY_REWARDS[0]);
    // Another start, and the other menu screens, the same day: no second reward.
    startUp();
    EXPECT_FALSE(DialogController::AnyDialogShowing());
    Load("SelectSubworld");
    EXPECT_FALSE(DialogController::AnyDialogShowing());
    ASSERT_TRUE(engine::Engine::LoadSceneNow("Home"));
    driver.StepSeconds(0.5f);
    EXPECT_FALSE(DialogController::instance()->IsDialogShowing(DialogType::DailyReward));
    // The next day's first start offers it again.
    Prefs::SetDayAction(ServicesSetup::DAILY_ACTION, DayAction::Today() - 1);
    startUp();
    EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::DailyReward));
}

TEST_F(SceneFlowTest, BackKeyLeadsBackThroughTheMenusButNotPastAnOpenDialog) {
    GameState::currentWorld = 1;
    Load("SelectLevel");
    driver.PressKey(engine::Input::Key::Back);
    // A full second lets the faded change finish before the next key press; a request made during
    // a fade would be ignored.
    driver.StepSeconds(1.0f);
    ASSERT_EQ(Scene(), "SelectSubworld");
    driver.PressKey(engine::Input::Key::Back);
    driver.StepSeconds(1.0f);
    ASSERT_EQ(Scene(), "SelectWorld");
    driver.PressKey(engine::Input::Key::Back);
    driver.StepSeconds(1.0f);
    ASSERT_EQ(Scene(), "SelectMode");
    Tap("Info");
    ASSERT_TRUE(DialogController::AnyDialogShowing());
    // With a dialog open the key is used up by closing it, and the scene stays. Only the following
    // press leaves for Home.
    driver.PressKey(engine::Input::Key::Back);
    driver.StepSeconds(1.0f);
    EXPECT_EQ(Scene(), "SelectMode");
    EXPECT_FALSE(DialogController::AnyDialogShowing());
    driver.PressKey(engine::Input::Key::Back);
    driver.StepSeconds(1.0f);
    EXPECT_EQ(Scene(), "Home");
}

TEST_F(SceneFlowTest, FadedLoadsDarkenForAFadeThenLightenAgain) {
    Load("Home");
    ASSERT_NE(ScreenFader::instance(), nullptr);
    // TapWorld is used because Tap runs on until the next scene has arrived, which would hide the
    // fade. The scene changes between 0.3 s and 0.4 s after the press, at full dark, and the
    // screen is clear again by 0.8 s.
    driver.TapWorld(Find("PlayButton")->position());
    EXPECT_TRUE(ScreenFader::instance()->IsDark());
    driver.StepSeconds(0.3f);
    EXPECT_EQ(Scene(), "Home");
    driver.StepSeconds(0.1f);
    EXPECT_EQ(Scene(), "SelectMode");
    EXPECT_TRUE(ScreenFader::instance()->IsDark());
    driver.StepSeconds(0.4f);
    EXPECT_FALSE(ScreenFader::instance()->IsDark());
}

TEST_F(SceneFlowTest, ASecondFadedLoadDuringTheFadeIsIgnored) {
    Load("SelectMode");
    // Comparing with the count from before shows that Home is entered exactly once, whatever
    // number the counter already held.
    int homeEntries = SceneEntries::GetNumofEnterScene("Home");
    driver.PressKey(engine::Input::Key::Back);
    // One frame lets the key press be handled, so the fade is already running when the second
    // request arrives.
    driver.Step();
    ASSERT_TRUE(ScreenFader::instance()->IsDark());
    SceneLoader::LoadScene("SelectWorld", true);  // a second request while the first fades
    driver.StepSeconds(1.0f);
    // The second request is dropped, not queued: a second later the first target is open,
    // SelectWorld has not followed it, and the screen is light.
    EXPECT_EQ(Scene(), "Home");
    EXPECT_EQ(SceneEntries::GetNumofEnterScene("Home"), homeEntries + 1);
    EXPECT_FALSE(ScreenFader::instance()->IsDark());
    // Once the scene has arrived, the next faded load goes ahead.
    SceneLoader::LoadScene("SelectMode", true);
    driver.StepSeconds(1.0f);
    EXPECT_EQ(Scene(), "SelectMode");
}

TEST_F(SceneFlowTest, CustomGoToButtonFollowsTheModeAndRemembersIt) {
    EXPECT_EQ(CustomGoToButton::TargetFor(ModeType::CLASSIC, "X"), "SelectLevel");
    EXPECT_EQ(CustomGoToButton::TargetFor(ModeType::CHAPTER, "X"), "SelectSubworld");
    EXPECT_EQ(CustomGoToButton::TargetFor(ModeType::BOOK, "X"), "SelectWorld");
    EXPECT_EQ(CustomGoToButton::TargetFor(ModeType::BIBLE, "X"), "SelectMode");
    // A mode value outside the enum falls back to the scene name given as the second argument.
    EXPECT_EQ(CustomGoToButton::TargetFor(static_cast<ModeType>(9), "X"), "X");
    SetMode(ModeType::CHAPTER);
    engine::GameObject* back = Find("SocialButton");  // its own press only logs
    auto* go = back->AddComponent<CustomGoToButton>();
    // This name differs from the target for CHAPTER on purpose: arriving at SelectSubworld shows
    // that the mode wins over the button's own scene name.
    go->sceneName = "SelectMode";
    go->useScreenFader = true;
    driver.Step();
    Tap(back);
    EXPECT_EQ(Scene(), "SelectSubworld");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectSubworld");
}

TEST_F(SceneFlowTest, ThePreviewLeavesCountersAndRememberedStateAlone) {
    Load("Home");
    // Written after Home has loaded, so nothing done by that load can replace it; a changed value
    // later would have to come from the preview.
    Prefs::lastSceneVisited = std::string("SelectLevel");
    GameState::currentWorld = 1;
    Load("PreviewVerse");
    EXPECT_EQ(Prefs::GetNumOfEnterScene("PreviewVerse"), 0);
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectLevel");
}

TEST_F(SceneFlowTest, EntryCountersCountEachEntryBeforeTheSceneStarts) {
    EXPECT_EQ(SceneEntries::GetNumofEnterScene("SelectMode"), 0);
    Load("SelectMode");
    Load("SelectMode");
    EXPECT_EQ(SceneEntries::GetNumofEnterScene("SelectMode"), 2);
    SceneEntries::SetNumofEnterScene("SelectMode", 7);
    // The return value is the count after the increase, 7 + 1 = 8, and the same number must be
    // stored under the key checked below.
    EXPECT_EQ(SceneEntries::IncreaseNumofEnterScene("SelectMode"), 8);
    EXPECT_EQ(SecurePrefs::GetInt("numof_enter_scene_SelectMode", 0), 8);
}

// The advert triggers of the menus, with a network that fills every request.
class MenuAdvertsTest : public MenuFixture {
  protected:
    void SetUp() override {
        // The base set-up runs first, so these settings override whatever it leaves in the shared
        // network. A cap of 0 does not block interstitials, as the tests below still expect them.
        MenuFixture::SetUp();
        platform::AdNetwork::Instance().settings.fillRate = 1;
        platform::AdNetwork::Instance().settings.interstitialCap = 0;
    }
    // With VELMORA_SHOT_DIR set, writes the screen as it stands there as a PNG to look at.
    static void SaveShot(const std::string& name) {
        const char* dir = std::getenv("VELMORA_SHOT_DIR");
        // In an ordinary run the variable is unset and nothing is drawn or written, so the
        // pictures are an extra and not a condition of the tests.
        if (!dir) return;
        engine::Offscreen target;
        ASSERT_TRUE(target.ok());
        target.Draw();
        EXPECT_TRUE(target.SavePng(std::string(dir) + "/" + name));
    }
    // Steps for up to 300 frames, or 5 s, until an interstitial can be shown, and returns false if
    // none came. Callers must assert the result: without it, a later check that no card appears
    // could pass merely because none was ready.
    bool WaitForInterstitial() {
        return driver.StepUntil(
            [] {
                return AdsManager::instance() && AdsManager::instance()->IsInsterstitialAvailable();
            },
            60 * 5);
    }
};

TEST_F(MenuAdvertsTest, MenuScreensShowTheBanner) {
    // Each screen's banner promotes something that screen does not offer itself: the mode
    // screen, which lists every mode, promotes the coins; the lists of one mode, another mode.
    struct Case {
        const char* scene;
        const char* promotes;
    };
    for (const Case& c : {Case{"SelectMode", "coins"}, Case{"SelectWorld", "Bible mode"},
                          Case{"SelectLevel", "Chapter mode"}}) {
        SCOPED_TRACE(c.scene);
        Load(c.scene);
        ASSERT_TRUE(driver.StepUntil(
            [] { return platform::AdNetwork::Instance().IsBannerVisible(); }, 60 * 5));
        driver.Step();
        engine::GameObject* banner = Find("Banner");
        ASSERT_NE(banner, nullptr);
        // Only a part of the text is compared, so the rest of the wording can change without
        // breaking the test.
        std::string line = banner->FindChild("Text")->GetComponent<engine::Text>()->text;
        EXPECT_NE(line.find(c.promotes), std::string::npos) << line;
        // The mode screen may not promote any mode at all, so the word must be absent as well as
        // the coins present.
        if (std::string(c.scene) == "SelectMode") {
            EXPECT_EQ(line.find(" mode"), std::string::npos) << line;
        }
        EXPECT_NE(banner->FindChild("AdMark"), nullptr);
        SaveShot(std::string("banner_") + c.scene + ".png");
        // Without hiding it, the banner from this pass could satisfy the wait in the next one
        // before the new screen has put up its own.
        AdsManager::instance()->HideBanner();
        driver.Step();
    }
}

TEST_F(MenuAdvertsTest, HouseCardsShowTheGamesArtAnAdMarkAndARewardedRing) {
    Load("SelectWorld");
    ASSERT_TRUE(WaitForInterstitial());
    AdsManager::instance()->ShowInsterstitial();
    driver.Step();
    // The card is looked up before its child, so a missing card ends in the null check below
    // instead of a crash.
    engine::GameObject* panel = Find("Card") ? Find("Card")->FindChild("Panel") : nullptr;
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->FindChild("AdMark"), nullptr);
    engine::GameObject* art = panel->FindChild("Art");
    ASSERT_NE(art, nullptr);
    EXPECT_GT(art->childCount(), 0);
    // The picture stands above the headline, clear of it.
    engine::GameObject* title = panel->FindChild("Title");
    // Compares the lower edge of the art with the upper edge of the title, each taken as centre
    // minus or plus half the height, with 1 unit of tolerance. A title centred at 100 and 40 high
    // ends at 120, so the art must stay above 119. Both are children of the panel, so their local
    // positions share one origin.
    EXPECT_GT(art->localPosition().y - art->size().y / 2,
              title->localPosition().y + title->size().y / 2 - 1);
    SaveShot("advert_card.png");
    // The interstitial has to be closed first, so that the lookups below can only find the
    // rewarded card.
    platform::AdNetwork::Instance().CloseCard();
    driver.Step();

    // The rewarded card: a ring that fills as the count runs, the seconds left inside it.
    auto& net = platform::AdNetwork::Instance();
    ASSERT_TRUE(driver.StepUntil([&] { return net.IsRewardedVideoAvailable(); }, 60 * 5));
    const float seconds = net.settings.rewardedSeconds;
    AdsManager::instance()->ShowRewardedVideo();
    driver.Step();
    // The ring is looked up again on each call, so the value is always the current one. The null
    // check below has to come before the first use.
    auto fill = [] {
        return Find("RingFill")->GetComponent<engine::Image>()->fillAmount;
    };
    auto secondsText = [] { return Find("Seconds")->GetComponent<engine::Text>()->text; };
    ASSERT_NE(Find("RingFill"), nullptr);
    EXPECT_LT(fill(), 0.1f);
    // One frame into the advert the label must still show the full count: of 5 s slightly less
    // remains, yet it reads 5 and not 4.
    EXPECT_EQ(secondsText(), std::to_string(static_cast<int>(seconds)));
    driver.StepSeconds(seconds / 2);
    EXPECT_NEAR(fill(), 0.5f, 0.1f);
    SaveShot("advert_rewarded.png");
    // The extra 0.2 s carries the count past its end, where the ring must stop at exactly 1 and
    // the label change to the reward text.
    driver.StepSeconds(seconds / 2 + 0.2f);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    EXPECT_EQ(Find("Countdown")->GetComponent<engine::Text>()->text, "Reward earned");
}

TEST_F(MenuAdvertsTest, EveryBookPressOffersAnInterstitialFirstEvenBeforeTheResetOffer) {
    SetMode(ModeType::BOOK);
    // Saved progress in book 43 is what makes its press offer a reset. The division set next opens
    // the pager on the page that holds this book, so the test can tap it without turning pages.
    Progress()->SaveDoneVerse(ModeType::BOOK, 43, 10, 0);
    Prefs::lastDivisionSelected = 6;
    Load("SelectWorld");
    ASSERT_TRUE(WaitForInterstitial());
    driver.TapWorld(Find("Book_43")->position());
    // No frame runs between the tap and this check, so the card is shown within the press itself.
    // The reset dialog is checked one frame later and opens although the card is up.
    EXPECT_TRUE(platform::AdNetwork::Instance().ShowingCard().has_value());
    driver.Step();
    EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::ResetRandom));
}

TEST_F(MenuAdvertsTest, NextOnTheLastPreviewPageOffersAnInterstitial) {
    SetMode(ModeType::CLASSIC);
    GameState::currentWorld = 1;
    Load("PreviewVerse");
    ASSERT_TRUE(WaitForInterstitial());
    ASSERT_NE(Find("MenuButton"), nullptr);
    // An interstitial is known to be ready here, so the missing card is the button's doing and not
    // the network's.
    driver.TapWorld(Find("MenuButton")->position());  // Menu shows none
    EXPECT_FALSE(platform::AdNetwork::Instance().ShowingCard().has_value());
    // The Menu press has started a change of scene; it must be over before the preview is loaded
    // again for the Next button.
    driver.StepSeconds(1.0f);
    Load("PreviewVerse");
    ASSERT_TRUE(WaitForInterstitial());
    ASSERT_NE(Find("NextButton"), nullptr);
    driver.TapWorld(Find("NextButton")->position());
    EXPECT_TRUE(platform::AdNetwork::Instance().ShowingCard().has_value());
}

TEST_F(MenuAdvertsTest, ButtonOpenDialogOpensItsDialog) {
    Load("SelectMode");
    engine::GameObject* button =
        UiFactory::IconButton(Find("TitleBar"), "OpenInfo", "star", {250, 0})->gameObject();
    auto* open = button->AddComponent<ButtonOpenDialog>();
    // The type is set before the first frame after the component is added. The press then opens
    // that dialog over the same scene, with no load.
    open->dialogType = DialogType::BibleModeInfo;
    driver.Step();
    Tap(button);
    EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::BibleModeInfo));
    EXPECT_EQ(Scene(), "SelectMode");
}

TEST_F(MenuAdvertsTest, ALoadByIndexOffersNoInterstitialFadedOrNot) {
    int mainIndex = 0;
    // The index is searched for by name, so a changed scene order does not break the test. An
    // empty name marks the end of the list and stops the loop, and the check below then reports
    // that MainEx was not found.
    while (!engine::Engine::SceneNameAt(mainIndex).empty() &&
           engine::Engine::SceneNameAt(mainIndex) != "MainEx") {
        ++mainIndex;
    }
    ASSERT_EQ(engine::Engine::SceneNameAt(mainIndex), "MainEx");
    for (const bool faded : {false, true}) {
        SCOPED_TRACE(faded);
        Load("SelectLevel");
        ASSERT_TRUE(WaitForInterstitial());
        SceneLoader::LoadScene(mainIndex, faded);
        // The 60 frames cover the slower, faded case, where the scene changes about 0.4 s after
        // the request.
        ASSERT_TRUE(driver.StepUntil([] { return Scene() == "MainEx"; }, 60));
        EXPECT_FALSE(platform::AdNetwork::Instance().ShowingCard().has_value());
    }
    // By name the same load offers one.
    Load("SelectLevel");
    ASSERT_TRUE(WaitForInterstitial());
    SceneLoader::LoadScene("MainEx", true);
    // The card is up as soon as the call returns, before any frame has run and before the fade is
    // over.
    EXPECT_TRUE(platform::AdNetwork::Instance().ShowingCard().has_value());
}

// Where in the draw order the first and last graphics under an object are drawn.
struct DrawSpan {
    // Positions count from 0 and a higher one is drawn later, so on top. Both stay -1 when the
    // object has no graphic in the list.
    int first = -1;
    int last = -1;
};

// Walks the whole list and keeps the first and last hit, counting the root's own graphic and those
// of its descendants. Hits at 4, 5 and 9 give a span of 4 to 9, even if graphics of other objects
// lie between them.
static DrawSpan SpanOf(const std::vector<engine::Graphic*>& order, const engine::GameObject* root) {
    DrawSpan span;
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        const engine::GameObject* o = order[i]->gameObject();
        if (o != root && !o->IsChildOf(root)) continue;
        if (span.first < 0) span.first = i;
        span.last = i;
    }
    return span;
}

TEST_F(MenuAdvertsTest, DialogsLieOverTheBannerAndTheAdvertCardOverTheDialogs) {
    Load("SelectWorld");
    ASSERT_TRUE(
        driver.StepUntil([] { return platform::AdNetwork::Instance().IsBannerVisible(); }, 60 * 5));
    ASSERT_TRUE(WaitForInterstitial());
    DialogController::instance()->ShowDialog(DialogType::Shop);
    driver.StepSeconds(0.5f);
    ASSERT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::Shop));

    auto order = engine::DrawOrder::Collect();
    DrawSpan banner = SpanOf(order, Find("HouseBanner"));
    DrawSpan overlay = SpanOf(order, Find("DialogOverlay"));
    DrawSpan dialogs = SpanOf(order, Find("Dialogs"));
    DrawSpan page = SpanOf(order, Find("Background"));
    // These checks come first because a missing object keeps -1 as its last position, which would
    // count as lying below anything found.
    ASSERT_GE(banner.first, 0);
    ASSERT_GE(overlay.first, 0);
    ASSERT_GE(dialogs.first, 0);
    // The page, then the banner, then the dim overlay and the dialog on it.
    EXPECT_LT(page.last, banner.first);
    // Comparing the last position of one with the first of the next demands that the whole banner
    // lies under the overlay, with no graphics interleaved.
    EXPECT_LT(banner.last, overlay.first);
    EXPECT_LT(overlay.last, dialogs.first);

    AdsManager::instance()->ShowInsterstitial();
    driver.Step();
    ASSERT_TRUE(platform::AdNetwork::Instance().ShowingCard().has_value());
    // The earlier list was taken before the card was shown, and positions only compare within one
    // list. The list and the dialogs' span are therefore both taken again.
    order = engine::DrawOrder::Collect();
    DrawSpan card = SpanOf(order, Find("HouseAds"));
    dialogs = SpanOf(order, Find("Dialogs"));
    ASSERT_GE(card.first, 0);
    EXPECT_LT(dialogs.last, card.first);
    EXPECT_LT(SpanOf(order, Find("HouseBanner")).last, card.first);
}
