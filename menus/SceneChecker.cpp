#include "menus/SceneChecker.h"

#include "content/GameState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "menus/MenuAds.h"
#include "menus/ModeController.h"
#include "menus/SceneNames.h"
#include "progress/CUtils.h"

void SceneChecker::Update() {
    FirstAdProcess();
}

void SceneChecker::FirstAdProcess() {
    if (firsttimeads) {
        if (!locker) {
            locker = true;
            ProcessNextScene();
        }
        return;
    }
    float dt = engine::Time::deltaTime;
    timer += dt;
    secondtimer += dt;
    if (timer >= WAIT_LIMIT) {
        timer = 0;
        ProcessNextScene();
    }
    if (MenuAds::IsInsterstitialAvailable()) {
        firsttimeads = true;
    } else if (secondtimer >= REQUEST_PERIOD) {
        secondtimer = 0;
        MenuAds::LoadInsterstitial();
    }
}

void SceneChecker::ProcessNextScene() {
    LoadNextScene();
}

void SceneChecker::LoadNextScene() {
    if (lastModeUsed < 0 || lastModeUsed > static_cast<int32_t>(ModeType::BIBLE)) {
        engine::Log::Warning("SceneChecker: remembered mode " + std::to_string(lastModeUsed) +
                             " is not a mode; using classic");
        lastModeUsed = 0;
    }
    ModeController::Set(static_cast<ModeType>(lastModeUsed));
    if (lastSceneVisited == SceneNames::SELECT_SUBWORLD) {
        GameState::currentWorld = lastWorldVisited;
    } else if (lastSceneVisited == SceneNames::SELECT_LEVEL) {
        GameState::currentWorld = lastWorldVisited;
        GameState::currentSubWorld = lastSubworldVisited;
    }
    std::string next = lastSceneVisited;
    if (next == SceneNames::SCENE_CHECKER || !engine::Engine::HasScene(next)) {
        engine::Log::Warning("SceneChecker: remembered scene \"" + next +
                             "\" cannot be opened; opening Home");
        next = SceneNames::HOME;
    }
    MenuAds::ShowInsterstitial();
    CUtils::LoadScene(next, false);
}
