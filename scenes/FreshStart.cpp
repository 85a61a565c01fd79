/*
 * Puts process-wide statics and singletons back to starting values by hand, because they outlive
 * the engine's objects; a new global that must not leak into the next run needs its own line here.
 */
#include "scenes/FreshStart.h"

#include "content/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "flow/SceneLoader.h"
#include "menus/SceneChecker.h"
#include "platform/ads/AdNetwork.h"
#include "progress/ActionTime.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "ui/Dialog.h"

void FreshStart::Reset() {
    // First the objects: their destruction steps may still read the state reset below.
    engine::Engine::Reset();
    engine::Input::Reset();
    engine::Camera::SetScreenSize(engine::Camera::CANVAS_WIDTH, engine::Camera::CANVAS_HEIGHT);
    engine::Audio::UseSilent();

    GameState::currentWorld = 0;
    GameState::currentSubWorld = 0;
    GameState::currentLevel = 0;
    GameState::currentSubWorldName = "Subworld name";
    // The unlocked indices go back to -1 while the current ones go to 0, so the two groups must
    // not be reset to one common value.
    GameState::unlockedWorld = -1;
    GameState::unlockedSubWorld = -1;
    GameState::unlockedLevel = -1;
    SceneChecker::firsttimeads = false;
    RandomProgressController::SetModeSource({});
    // A hook left by the previous run would otherwise still be installed for the next one.
    SceneLoader::beforePlaySceneLoad = nullptr;
    SceneLoader::fadedSceneLoad = nullptr;
    SecurePrefs::SetSettings({});
    SecurePrefs::_useRijndael = true;
    ActionTime::SetClock(nullptr);
    Dialog::ForgetBackKey();

    platform::AdNetwork& ads = platform::AdNetwork::Instance();
    ads.Reset();
    // The settings are emptied as a separate step after Reset, on the same shared instance.
    ads.settings = {};
}
