#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

// Marks a button as the one to press next: a gold frame over its edge and a slow pulse of its
// size, until the screen goes.
class NextUpMark : public engine::Component {
  public:
    // Seconds of one pulse, and how much the button grows at its height.
    static constexpr float PERIOD = 1.2f;
    static constexpr float GROWTH = 0.06f;
    // The frame's colour and thickness.
    engine::Color color = engine::Color::Hex(0xC79A2E);
    float thickness = 6;

  protected:
    void Start() override;
    void Update() override;

  private:
    float t_ = 0;
};
