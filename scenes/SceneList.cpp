#include "scenes/SceneList.h"

#include "engine/core/Engine.h"

void SceneList::RegisterAll() {
    // Scenes are added here as they are built, in build order.
}

std::string SceneList::FirstScene() {
    return engine::Engine::SceneCount() > 0 ? engine::Engine::SceneNameAt(0) : "";
}
