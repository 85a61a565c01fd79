#pragma once

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "progress/ModeType.h"

// The holder of the current mode. It sits in the persistent bundle, so the mode the player chose
// carries across every scene load; the first scene restores it from the remembered mode. Every
// screen that behaves per mode reads it through Current().
class ModeController : public engine::Component, public engine::Current<ModeController> {
  public:
    // The mode being played.
    ModeType currentMode = ModeType::CLASSIC;

    // The current mode; CLASSIC while no holder exists.
    static ModeType Current();
    // Sets the current mode (on the holder, when there is one).
    static void Set(ModeType mode);

  protected:
    void Awake() override;
    void OnDestroy() override;
};
