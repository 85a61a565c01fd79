#include "scenes/SceneList.h"

#include "engine/core/Engine.h"
#include "menus/SceneNames.h"
#include "scenes/Home.h"
#include "scenes/MainEx.h"

void SceneList::RegisterAll() {
    // Scenes are added here as they are built, in build order.
    if (!engine::Engine::HasScene(SceneNames::HOME)) {
        engine::Engine::RegisterScene(SceneNames::HOME, Home::Build);
    }
    if (!engine::Engine::HasScene(MainEx::NAME)) {
        engine::Engine::RegisterScene(MainEx::NAME, [] { MainEx::Build(); });
    }
}

std::string SceneList::FirstScene() {
    return engine::Engine::SceneCount() > 0 ? engine::Engine::SceneNameAt(0) : "";
}
