#pragma once

// The game's global state brought back to that of a fresh start in one call, for test fixtures
// (and anything else that starts the game over in the same process): the engine emptied (every
// object and component destroyed, so every current instance is forgotten), the input and the
// screen, the silent sound backend, the hand-over state between scenes, the mode source, the
// scene-loading seams, the splash's advert flag, the encryption settings, the wall clock, the
// dialogs' back-key marker and the advert network. The preference store, the data folder and the
// level pack stay as they are: they belong to whoever opened them.
class FreshStart {
  public:
    // Resets every piece of global state named above.
    static void Reset();
};
