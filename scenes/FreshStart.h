#pragma once

// The game's global state brought back to that of a fresh start in one call, for test fixtures
// (and anything else that starts the game over in the same process). Every piece of global
// state registers its own reset where it is defined (engine::Resets): the engine emptied first
// (every object and component destroyed, so every current instance is forgotten), then the
// input and the screen, the silent sound backend, the hand-over state between scenes, the
// current mode, the scene-loading seams, the splash's advert flag, the encryption settings, the
// wall clock, the dialogs' back-key marker, the advert network and whatever registers later. The
// preference store, the data folder and the level pack stay as they are: they belong to whoever
// opened them.
class FreshStart {
  public:
    // Runs every registered reset.
    static void Reset();
};
