#include "scenes/SceneList.h"

#include "engine/core/Engine.h"
#include "menus/SceneNames.h"
#include "scenes/Home.h"

void SceneList::RegisterAll() {
    // Scenes are added here as they are built, in build order.
    engine::Engine::RegisterScene(SceneNames::HOME, Home::Build);
}

std::string SceneList::FirstScene() {
    return engine::Engine::SceneCount() > 0 ? engine::Engine::SceneNameAt(0) : "";
}
