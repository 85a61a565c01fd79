#pragma once

namespace scenes {

// The first scene ("SceneChecker"): the splash (the game's name, a verse and a quiet loading
// sign) shown while the start-up waits for an advert and restores where the player left. Its
// controller is the menus' SceneChecker component.
class SceneChecker {
  public:
    // Builds the scene's objects.
    static void Build();
};

}  // namespace scenes
