#pragma once

#include <string>

// The scenes of the build, in build order. Each scene's file builds its objects; this list
// registers them with the engine so they can be loaded by name or build index.
class SceneList {
  public:
    // Registers every scene of the game with the engine.
    static void RegisterAll();
    // Name of the scene the game starts in.
    static std::string FirstScene();
};
