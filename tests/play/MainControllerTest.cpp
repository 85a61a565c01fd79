/*
 * Checks how the play scene's controller names a level, draws a verse, chooses the menu to return
 * to and ends a verse. The naming and menu tests call static functions on values made by hand. The
 * drawing tests pass ChooseVerse a view of done levels built over the sample pack. The scene tests
 * load the play scene, in most cases through Start, and then read the outcome from the
 * controller's instance, GameState, Prefs and the log, so the scene has to be loaded before the
 * instance is used.
 */
#include <set>
#include <sstream>

#include "content/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "flow/DonotDestroyOnLoad.h"
#include "menus/ModeController.h"
#include "play/MainController.h"
#include "progress/Prefs.h"
#include "tests/play/PlayScene.h"
#include "ui/Sound.h"

namespace {

using Verse = MainController::Verse;

// Chapter and verse ids count from 0 and are shown one higher: chapter 10 with verses 34 and 35
// reads "11 : 35 - 36". World 0 gives "Introduction" whatever verses the level holds.
TEST(MainControllerNames, TitleForOneAndTwoVersesAndTheIntroduction) {
    GameLevel one;
    one.firstVerseID = 0;
    EXPECT_EQ(MainController::LevelName(1, 0, one), "Gen 1 : 1");
    GameLevel two;
    two.firstVerseID = 34;
    two.secondVerseID = 35;
    two.secondVerse = "Jhn 11:36 Then said the Jews, Behold how he loved him!";
    EXPECT_EQ(MainController::LevelName(43, 10, two), "Jhn 11 : 35 - 36");
    EXPECT_EQ(MainController::LevelName(0, 1, two), "Introduction");
    // The title names the book in full, one psalm as "Psalm", with an en dash for a pair.
    EXPECT_EQ(MainController::TitleName(1, 0, one), "Genesis 1:1");
    EXPECT_EQ(MainController::TitleName(19, 118, one), "Psalm 119:1");
    EXPECT_EQ(MainController::TitleName(43, 10, two), "John 11:35\u201336");
    EXPECT_EQ(MainController::TitleName(0, 1, two), "Introduction");
}

// In CLASSIC the second argument decides, 0 leading to SelectWorld and 5 to SelectLevel.
TEST(MainControllerNames, MenuSceneByMode) {
    EXPECT_EQ(MainController::MenuScene(ModeType::CLASSIC, 0), "SelectWorld");
    EXPECT_EQ(MainController::MenuScene(ModeType::CLASSIC, 5), "SelectLevel");
    EXPECT_EQ(MainController::MenuScene(ModeType::CHAPTER, 5), "SelectSubworld");
    EXPECT_EQ(MainController::MenuScene(ModeType::BOOK, 5), "SelectWorld");
    EXPECT_EQ(MainController::MenuScene(ModeType::BIBLE, 5), "SelectMode");
}

class VerseChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override { FixturePack::Sample().Use(); }
};

// The draw's view of a set of done levels, its counts taken level by level.
MainController::Progress FromSet(const std::function<bool(const Verse&)>& isDone) {
    MainController::Progress p;
    p.isDone = isDone;
    // Captured by value, since the returned Progress outlives this function's parameter. Each
    // level not done adds 1 to the count.
    p.undoneInChapter = [isDone](int32_t w, int32_t s) {
        int32_t n = 0;
        for (int32_t l = 0; l < Zenivo::Utils::GetNumLevels(w, s); ++l) n += !isDone({w, s, l});
        return n;
    };
    // Copies p as it stands here, so undoneInChapter must already be set; assigned earlier, this
    // lambda would hold an empty function and throw when called. Capturing by reference would
    // dangle after the return.
    p.undoneInWorld = [p](int32_t w) {
        int32_t n = 0;
        for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s)
            n += p.undoneInChapter(w, s);
        return n;
    };
    return p;
}

TEST_F(VerseChoiceTest, RandomModesDrawOnlyUndoneVersesOfTheirScope) {
    std::set<std::tuple<int, int, int>> done = {{1, 0, 0}, {1, 0, 1}, {1, 0, 3}, {1, 0, 4}};
    // The set is captured by reference, so the verse inserted further down is seen without
    // building the view again.
    auto isDone = FromSet([&done](const Verse& v) {
        return done.count({v.world, v.subWorld, v.level}) > 0;
    });
    // The draw is random, so it is repeated to make a stray result likely to show. Of the
    // chapter's levels 0 to 4 just level 2 is undone, hence the exact check for CHAPTER.
    for (int i = 0; i < 20; ++i) {
        auto v = MainController::ChooseVerse(ModeType::CHAPTER, {1, 0, 0}, isDone);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->level, 2);
        v = MainController::ChooseVerse(ModeType::BOOK, {19, 0, 0}, isDone);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->world, 19);
        EXPECT_EQ(v->subWorld, 22);  // the only chapter of Psalms in the pack
        v = MainController::ChooseVerse(ModeType::BIBLE, {0, 0, 0}, isDone);
        ASSERT_TRUE(v);
        // World 0, the introduction, is not part of the draw, even when the current position is
        // there.
        EXPECT_NE(v->world, 0);
        EXPECT_FALSE(isDone.isDone(*v));
    }
    // Marks the chapter's last undone level, after which the draw returns no verse.
    done.insert({1, 0, 2});
    EXPECT_FALSE(MainController::ChooseVerse(ModeType::CHAPTER, {1, 0, 0}, isDone));
    auto all = FromSet([](const Verse&) { return true; });
    EXPECT_FALSE(MainController::ChooseVerse(ModeType::BOOK, {1, 0, 0}, all));
    EXPECT_FALSE(MainController::ChooseVerse(ModeType::BIBLE, {1, 0, 0}, all));
    // CLASSIC plays the position it is given, even when every level is done.
    auto classic = MainController::ChooseVerse(ModeType::CLASSIC, {1, 0, 3}, all);
    ASSERT_TRUE(classic);
    EXPECT_EQ(classic->level, 3);
}

class PlayControllerTest : public PlayScene {};

TEST_F(PlayControllerTest, TheTitleNamesTheVerseAndTheHintPriceShows) {
    Start(43, 10, 0);
    EXPECT_EQ(MainController::instance()->levelNameText->text, "John 11:35\u201336");
    EXPECT_EQ(MainController::instance()->hintCostText->text, "3");
}

TEST_F(PlayControllerTest, StartedAloneThePlaySceneBringsThePersistentBundle) {
    // With no bundle beforehand, the one found after Start must have come from loading the play
    // scene.
    ASSERT_EQ(DonotDestroyOnLoad::instance(), nullptr);
    Start(1, 0, 0);
    EXPECT_NE(DonotDestroyOnLoad::instance(), nullptr);
    EXPECT_NE(ModeController::instance(), nullptr);
    EXPECT_NE(Sound::instance(), nullptr);
    EXPECT_EQ(MainController::instance()->numofEnterScene, 1);
    EXPECT_EQ(Prefs::GetNumOfEnterScene("MainEx"), 1);
}

TEST_F(PlayControllerTest, TheIntroductionOpensHowToPlayOnlyTheFirstTime) {
    // Cleared so that this start counts as the first; the scene is expected to set it again.
    Prefs::introHelpShown = false;
    Start(0, 0, 0);
    EXPECT_EQ(MainController::instance()->levelNameText->text, "Introduction");
    EXPECT_TRUE(Prefs::introHelpShown.Get());
}

TEST_F(PlayControllerTest, ARandomModeWritesItsDrawBackToTheGameState) {
    SetMode(ModeType::BIBLE);
    // A fixed seed makes the draw the same on each run.
    engine::Random::Seed(3);
    Start(0, 0, 0);
    const MainController& mc = *MainController::instance();
    // Start asked for the introduction, so a world other than 0 shows that the draw replaced it.
    EXPECT_NE(mc.world, 0);
    EXPECT_EQ(GameState::currentWorld, mc.world);
    EXPECT_EQ(GameState::currentSubWorld, mc.subWorld);
    EXPECT_EQ(GameState::currentLevel, mc.level);
    EXPECT_GT(Zenivo::Utils::GetNumLevels(mc.world, mc.subWorld), mc.level);
}

TEST_F(PlayControllerTest, AScopeWithNothingLeftGoesBackToTheMenus) {
    SetMode(ModeType::CHAPTER);
    GameState::currentWorld = 1;
    GameState::currentSubWorld = 0;
    // The progress sits on an object that survives the scene load below, so the controller finds
    // the chapter's five levels already done.
    engine::GameObject* keeper = engine::GameObject::Create("Progress");
    auto* progress = keeper->AddComponent<RandomProgressController>();
    keeper->DontDestroyOnLoad();
    for (int l = 0; l < 5; ++l) progress->SaveDoneVerse(ModeType::CHAPTER, 1, 0, l);
    // The play scene alone: the scenes it leads to stay missing, so it stays loaded.
    if (!engine::Engine::HasScene("MainEx")) {
        engine::Engine::RegisterScene("MainEx", [] { MainEx::Build(); });
    }
    ASSERT_TRUE(engine::Engine::LoadSceneNow("MainEx"));
    driver.Step(3);
    // The log names the menu that MenuScene gives for CHAPTER, and the empty batches show that no
    // verse was begun.
    EXPECT_TRUE(engine::Log::Contains("SelectSubworld"));
    EXPECT_TRUE(MainController::instance()->Session().Batches().empty());
}

TEST_F(PlayControllerTest, TheLastWordLeavesForThePreviewOnceHalfASecondLater) {
    Start(1, 0, 0);
    int finished = 0;
    auto id = MainController::onVerseFinished.Add([&finished] { ++finished; });
    while (!MainController::instance()->isGameComplete) {
        Spell(Current());
        // Waits for the wheel to accept another word, or for the end of the verse, after which it
        // would not become ready again; the limit keeps a stuck game from hanging the test.
        driver.StepUntil(
            [] { return VerseBot::WheelReady() || MainController::instance()->isGameComplete; },
            200);
    }
    // The last word completes the game at once, but the event follows later; 0.55 seconds is just
    // past the half second.
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(HintButton()->interactable);
    driver.StepSeconds(0.55f);
    EXPECT_EQ(finished, 1);
    // A second completion must not raise the event again, so the count stays 1 after another
    // second.
    MainController::instance()->OnComplete();
    driver.StepSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(HintButton()->interactable);
    EXPECT_TRUE(engine::Log::Contains("PreviewVerse"));
    // The event is static and the handler refers to a local counter, so it has to be removed
    // before the test returns.
    MainController::onVerseFinished.Remove(id);
}

TEST_F(PlayControllerTest, TheBotPlaysAWholeVerse) {
    std::ostringstream out;
    EXPECT_EQ(VerseBot::Run("1:0:0", "classic", out), 0) << out.str();
    // rfind from position 0 can match at the very start alone, which makes this a prefix test; the
    // rest of the line is left open.
    EXPECT_EQ(out.str().rfind("Gen 1 : 1: 7 words found, 0 extra words, 0 hints, ", 0), 0u)
        << out.str();
    std::ostringstream bad;
    // Result 2 means an argument that cannot be used, here an address of two parts or an unknown
    // mode; 1 means a well-formed address with no such level, named in the output.
    EXPECT_EQ(VerseBot::Run("1:0", "classic", bad), 2);
    EXPECT_EQ(VerseBot::Run("1:0:0", "sideways", bad), 2);
    std::ostringstream missing;
    EXPECT_EQ(VerseBot::Run("1:0:999", "classic", missing), 1);
    EXPECT_NE(missing.str().find("1:0:999"), std::string::npos) << missing.str();
}

}  // namespace
