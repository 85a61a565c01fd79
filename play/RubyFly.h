#pragma once

#include <functional>

#include "engine/core/Component.h"

// One flying coin of the extra-word bonus. It adds one coin to the balance when it lands; a coin
// whose flight is cut short (the dialog closes, the scene changes) adds its coin all the same.
class RubyFly : public engine::Component {
  public:
    // Seconds the landed coin takes to shrink away.
    static constexpr float SHRINK_TIME = 0.15f;
    // Seconds after landing before the coin is destroyed.
    static constexpr float DESTROY_DELAY = 0.2f;

    // The landing step: shrink, destroy shortly after, credit one coin.
    void OnLanded();
    // Runs once, when the coin is credited (landed or cut short).
    std::function<void()> onCredited;
    // True once the coin has been credited.
    bool credited() const { return credited_; }

  protected:
    // Credits a coin whose flight never ended.
    void OnDestroy() override;

  private:
    void Credit();
    bool credited_ = false;
};
