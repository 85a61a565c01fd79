#pragma once

#include "flow/BaseController.h"

// The first scene's controller. It waits for an interstitial advert (asking for one every 5
// seconds, giving up after 15), then restores the remembered mode, world and subworld and opens
// the remembered scene ("Home" on the first launch). While it waits the scene shows the splash.
class SceneChecker : public BaseController {
  public:
    // Seconds the first scene waits at most.
    static constexpr float WAIT_LIMIT = 15.0f;
    // Seconds between two interstitial requests while waiting.
    static constexpr float REQUEST_PERIOD = 5.0f;

    // Seconds waited toward the limit.
    float timer = 0;
    // Seconds since the last interstitial request.
    float secondtimer = 0;
    // Set once the next scene has been asked for.
    bool locker = false;
    // Set for the rest of the process once an interstitial was seen ready during start-up.
    static inline bool firsttimeads = false;

    // One frame of the start-up wait.
    void FirstAdProcess();
    // Moves on to the remembered scene.
    void ProcessNextScene();
    // Restores the remembered mode, world and subworld and loads the remembered scene.
    void LoadNextScene();

  protected:
    void Update() override;
};
