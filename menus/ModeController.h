#pragma once

#include "engine/core/Component.h"
#include "progress/ModeType.h"

// The holder of the current mode. It sits in the persistent bundle, so the mode the player chose
// carries across every scene load; the first scene restores it from the remembered mode. Every
// screen that behaves per mode reads it through Current().
class ModeController : public engine::Component {
  public:
    // The holder of the run; null before the persistent bundle exists.
    static inline ModeController* instance = nullptr;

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
