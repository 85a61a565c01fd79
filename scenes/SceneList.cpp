/*
 * Pairs scene names with their builders and hands them to the engine in a fixed order. The array
 * order matters, because FirstScene takes whatever has index 0.
 */
#include "scenes/SceneList.h"

#include <utility>

#include "content/SceneNames.h"
#include "engine/core/Engine.h"
#include "scenes/Home.h"
#include "scenes/MainEx.h"
#include "scenes/PreviewVerse.h"
#include "scenes/SceneChecker.h"
#include "scenes/SelectLevel.h"
#include "scenes/SelectMode.h"
#include "scenes/SelectSubworld.h"
#include "scenes/SelectWorld.h"

void SceneList::RegisterAll() {
    // The scenes in build order; the first one is where the game starts.
    const std::pair<const char*, engine::Engine::SceneBuilder> scenes[] = {
        {SceneNames::SCENE_CHECKER, scenes::SceneChecker::Build},
        {SceneNames::HOME, Home::Build},
        {SceneNames::SELECT_MODE, SelectMode::Build},
        {SceneNames::SELECT_WORLD, SelectWorld::Build},
        {SceneNames::SELECT_SUBWORLD, SelectSubworld::Build},
        {SceneNames::SELECT_LEVEL, SelectLevel::Build},
        {SceneNames::MAIN, [] { MainEx::Build(); }},
        {SceneNames::PREVIEW_VERSE, PreviewVerse::Build},
    };
    for (const auto& [name, build] : scenes) {
        // A name already registered keeps its builder, so a second call adds nothing and an
        // earlier replacement for a scene survives.
        if (!engine::Engine::HasScene(name)) engine::Engine::RegisterScene(name, build);
    }
}

std::string SceneList::FirstScene() {
    // Gives an empty string while no scene is registered, so RegisterAll has to come first.
    return engine::Engine::SceneCount() > 0 ? engine::Engine::SceneNameAt(0) : "";
}
