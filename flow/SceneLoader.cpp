/*
 * Sends a scene change to the plugged-in fader or straight to the engine, which also takes over
 * when a faded load finds its seam empty.
 */
#include "flow/SceneLoader.h"

#include "content/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Resets.h"

namespace {
// A fresh start has no advert step and no fader plugged in.
const engine::Resets::Entry seamsReset{[] {
    SceneLoader::beforePlaySceneLoad = nullptr;
    SceneLoader::fadedSceneLoad = nullptr;
    SceneLoader::fadedSceneIndexLoad = nullptr;
}};
}  // namespace

void SceneLoader::LoadScene(const std::string& sceneName, bool useScreenFader) {
    // Runs ahead of the fader choice, so faded and direct loads both take it.
    if (sceneName == SceneNames::MAIN && beforePlaySceneLoad) beforePlaySceneLoad();
    if (useScreenFader && fadedSceneLoad) {
        fadedSceneLoad(sceneName);
    } else {
        engine::Engine::LoadScene(sceneName);
    }
}

void SceneLoader::LoadScene(int sceneIndex, bool useScreenFader) {
    // An index without a scene name skips the fader and goes to the engine's own load.
    if (useScreenFader && fadedSceneIndexLoad && !engine::Engine::SceneNameAt(sceneIndex).empty()) {
        fadedSceneIndexLoad(sceneIndex);
    } else {
        engine::Engine::LoadScene(sceneIndex);
    }
}

void SceneLoader::ReloadScene(bool useScreenFader) {
    LoadScene(engine::Engine::ActiveSceneIndex(), useScreenFader);
}
