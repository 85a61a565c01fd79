#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "ui/Music.h"

// The base of the scene controllers. When created it brings the persistent bundle into being
// (if the scene names one and none exists yet) and counts this entry into the scene; when the
// scene starts it flushes the preferences, reads the remembered navigation state, asks for the
// scene's music and calls Next, the hook for the scene's own start work.
class BaseController : public engine::Component {
  public:
    // Template of the persistent bundle (may be empty).
    engine::Template donotDestroyOnLoad;
    // This scene's name, as used for the entry counter.
    std::string sceneName;
    // The music this scene asks for; None keeps whatever plays.
    Music::Type music = Music::Type::None;
    // Times this scene has been entered, this entry included.
    int32_t numofEnterScene = 0;
    // The remembered scene.
    std::string lastSceneVisited;
    // The remembered mode.
    int32_t lastModeUsed = 0;
    // The remembered world (-1: none).
    int32_t lastWorldVisited = -1;
    // The remembered subworld (-1: none).
    int32_t lastSubworldVisited = -1;

    // Hook called at the end of the start step; empty here.
    virtual void Next() {}

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
