#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// Draws the keyboard focus: a rounded outline in its colour around the button that has the
// focus (FocusNavigator), a little outside the button's rectangle and through its transform,
// nothing while the focus is away. It follows the button's shape (round, rounded corners). One ring
// sits on an object that lives across scenes, on a sorting layer above the dialogs; it never takes
// the pointer.
class FocusRing : public Graphic {
  public:
    // Width of the outline and its gap to the button, in canvas pixels.
    float width = 4;
    float gap = 4;
    // Corner radius of the outline around a button of no rounded shape, in canvas pixels.
    float cornerRadius = 14;

    void Paint(Painter& painter) const override;
    bool HitTest(Vec2) const override { return false; }

  protected:
    void Awake() override;
};

}  // namespace engine
