/*
 * Splits the shared scene work in two: Awake tries to create the persistent bundle before Start
 * looks for Music, and Next comes last so that an override can read the filled navigation fields.
 */
#include "flow/BaseController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/DonotDestroyOnLoad.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"

void BaseController::Awake() {
    if (!DonotDestroyOnLoad::instance() && donotDestroyOnLoad) {
        if (!donotDestroyOnLoad.Instantiate(nullptr)) {
            engine::Log::Error("BaseController: the persistent bundle template built nothing");
        }
    }
    SecurePrefs::_useRijndael = true;
    numofEnterScene = Prefs::AddToNumOfEnterScene(sceneName);
}

void BaseController::Start() {
    SecurePrefs::Save();
    lastSceneVisited = Prefs::lastSceneVisited.Get();
    lastModeUsed = Prefs::lastModeUsed.Get();
    lastWorldVisited = Prefs::lastWorldVisited.Get();
    lastSubworldVisited = Prefs::lastSubworldVisited.Get();
    if (Music::instance()) Music::instance()->Play(music);
    Next();
}

// The flag is ignored, so preferences are saved on resuming as well as on pausing.
void BaseController::OnApplicationPause(bool /*paused*/) {
    engine::Log::Info("On Application Pause");
    SecurePrefs::Save();
}
