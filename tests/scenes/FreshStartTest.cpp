// One call brings the game's global state back to a fresh start.
#include "scenes/FreshStart.h"

#include <gtest/gtest.h>

#include "content/GameState.h"
#include "engine/core/GameObject.h"
#include "flow/SceneLoader.h"
#include "menus/SceneChecker.h"
#include "platform/ads/AdNetwork.h"
#include "progress/ActionTime.h"
#include "progress/RandomProgressController.h"
#include "ui/Toast.h"

namespace {

// Puts a non-default value into each piece of static state, calls FreshStart::Reset() once, then
// reads everything back. Each value set beforehand differs from the one expected afterwards, so a
// piece the reset skips fails its own check.
TEST(FreshStartTest, EveryPieceOfGlobalStateGoesBackToItsStart) {
    engine::GameObject::Create("Toast")->AddComponent<Toast>();
    // Stops here if no toast registered; otherwise the null check after the reset would prove
    // nothing.
    ASSERT_NE(Toast::instance(), nullptr);
    GameState::currentWorld = 3;
    GameState::currentSubWorld = 4;
    GameState::currentLevel = 5;
    GameState::unlockedWorld = 2;
    SceneChecker::firsttimeads = true;
    RandomProgressController::SetCurrentMode(ModeType::BIBLE);
    // A hook holding even an empty lambda tests true, so the later EXPECT_FALSE needs it cleared.
    SceneLoader::beforePlaySceneLoad = [] {};
    SceneLoader::fadedSceneLoad = [](const std::string&) {};
    SceneLoader::fadedSceneIndexLoad = [](int) {};
    ActionTime::SetClock([] { return 12.0; });
    platform::AdNetwork::Instance().settings.fillRate = 0.25f;

    FreshStart::Reset();

    EXPECT_EQ(Toast::instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Toast"), nullptr);
    EXPECT_EQ(GameState::currentWorld, 0);
    EXPECT_EQ(GameState::currentSubWorld, 0);
    EXPECT_EQ(GameState::currentLevel, 0);
    // Starts at -1, unlike the zeroed position fields above.
    EXPECT_EQ(GameState::unlockedWorld, -1);
    EXPECT_FALSE(SceneChecker::firsttimeads);
    EXPECT_EQ(RandomProgressController::CurrentMode(), ModeType::CLASSIC);
    EXPECT_FALSE(SceneLoader::beforePlaySceneLoad);
    EXPECT_FALSE(SceneLoader::fadedSceneLoad);
    EXPECT_FALSE(SceneLoader::fadedSceneIndexLoad);
    // 1.7e9 Unix seconds falls in November 2023, far above the fake clock's 12.0.
    EXPECT_GT(ActionTime::GetCurrentTime(), 1.7e9);  // the system clock again
    EXPECT_EQ(platform::AdNetwork::Instance().settings.fillRate, 1.0f);
}

}  // namespace
