#pragma once

#include "engine/core/Component.h"

// A quiet loading sign: the children of its object (a row of dots) brighten one after another
// in a slow wave, on game time.
class LoadingIndicator : public engine::Component {
  public:
    // Seconds one wave takes across all dots.
    float period = 1.4f;
    // Alpha of a dot at rest.
    float restAlpha = 0.25f;

    // The wave runs every frame while the sign shows.
    bool NeedsFrames() const override;

  protected:
    void Update() override;
};
