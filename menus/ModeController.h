#pragma once

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "progress/ModeType.h"

// The holder of the current mode. It sits in the persistent bundle, so the mode the player chose
// carries across every scene load; the first scene restores it from the remembered mode. The
// mode itself is kept in one place below the screens (RandomProgressController::CurrentMode),
// which this holder reads and writes, so the play screen and the progress read it without
// reaching up here.
class ModeController : public engine::Component, public engine::Current<ModeController> {
  public:
    // The current mode.
    static ModeType Current();
    // Sets the current mode.
    static void Set(ModeType mode);
    // A mode's name as the screens write it ("Classic", "Chapter mode", ...).
    static const char* Name(ModeType mode);

  protected:
    void Awake() override;
    void OnDestroy() override;
};
