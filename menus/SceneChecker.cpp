/*
 * Holds the player until an interstitial is ready, ruled out or waited for too long, then restores
 * the remembered mode, book and chapter and opens the remembered scene. Update polls each frame;
 * once the advert question is settled, firsttimeads is set and the following frame makes the jump.
 * Remembered values are checked before they reach GameState or the loader, with fallbacks to
 * classic mode, the book list and Home.
 */
#include "menus/SceneChecker.h"

#include "content/GameState.h"
#include "content/SceneNames.h"
#include "content/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resets.h"
#include "engine/core/Time.h"
#include "flow/SceneLoader.h"
#include "menus/MenuAds.h"
#include "menus/ModeController.h"

namespace {
// The flag is static and outlives the component, so it needs this entry to become false again.
const engine::Resets::Entry adsSeenReset{[] { SceneChecker::firsttimeads = false; }};
}  // namespace

void SceneChecker::Update() {
    FirstAdProcess();
}

void SceneChecker::FirstAdProcess() {
    if (firsttimeads) {
        // Updates can continue after the load is requested; locker keeps this branch from
        // requesting it again.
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
    // An advert that is there, or one that will not come (the pacing, no fill, no connection):
    // either way the player goes on at once.
    if (MenuAds::IsInsterstitialAvailable() || MenuAds::InterstitialWillNotCome()) {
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
    std::string next = lastSceneVisited;
    const bool chapters = next == SceneNames::SELECT_SUBWORLD;
    const bool verses = next == SceneNames::SELECT_LEVEL;
    const bool worldOk = lastWorldVisited >= 0 && lastWorldVisited < Zenivo::Utils::GetNumWorlds();
    // worldOk comes first so that GetNumSubworlds is not asked about a book outside the catalogue.
    const bool subworldOk = worldOk && lastSubworldVisited >= 0 &&
                            lastSubworldVisited < Zenivo::Utils::GetNumSubworlds(lastWorldVisited);
    if ((chapters && !worldOk) || (verses && !subworldOk)) {
        // A remembered book or chapter the catalogue does not hold: back to the books.
        engine::Log::Warning("SceneChecker: remembered book " + std::to_string(lastWorldVisited) +
                             ", chapter " + std::to_string(lastSubworldVisited) +
                             " is not in the catalogue; opening SelectWorld");
        next = SceneNames::SELECT_WORLD;
    } else if (chapters) {
        GameState::currentWorld = lastWorldVisited;
    } else if (verses) {
        GameState::currentWorld = lastWorldVisited;
        GameState::currentSubWorld = lastSubworldVisited;
    }
    // Checked last, so the book list fallback is tested too. Reopening this scene would only
    // repeat the wait.
    if (next == SceneNames::SCENE_CHECKER || !engine::Engine::HasScene(next)) {
        engine::Log::Warning("SceneChecker: remembered scene \"" + next +
                             "\" cannot be opened; opening Home");
        next = SceneNames::HOME;
    }
    MenuAds::ShowInsterstitial();
    SceneLoader::LoadScene(next, false);
}
