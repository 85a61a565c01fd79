#pragma once

#include <functional>
#include <string>

// Every scene change of the game goes through here: by name or build index, through the screen
// fader when asked, and a load of the play scene by name first runs the advert step. The fader
// and the advert layer sit above this folder, so they plug in through the two seams below.
class SceneLoader {
  public:
    // Runs before every load of the play scene by name; the advert layer sets it to offer an
    // interstitial. Empty: no advert step.
    static inline std::function<void()> beforePlaySceneLoad;
    // Loads a scene by name through the screen fader; the fader sets it while it lives. Empty:
    // faded loads happen at once.
    static inline std::function<void(const std::string&)> fadedSceneLoad;
    // Loads a scene by build index through the screen fader (set with fadedSceneLoad). A load by
    // index keeps to its index, so it never takes the advert step of a load by name.
    static inline std::function<void(int)> fadedSceneIndexLoad;

    // Loads a scene by name (at the end of the frame), through the fader when asked; a load of the
    // play scene first runs the advert step. An unknown name logs an error and stays.
    static void LoadScene(const std::string& sceneName, bool useScreenFader);
    // Loads a scene by build index, through the fader when asked; no advert step.
    static void LoadScene(int sceneIndex, bool useScreenFader);
    // Loads the active scene again.
    static void ReloadScene(bool useScreenFader);
};
