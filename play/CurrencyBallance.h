#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Shows the coin balance on its object's text label and follows every change of it.
class CurrencyBallance : public engine::Component {
  protected:
    // Shows the balance and starts following its changes.
    void Start() override;
    // Stops following.
    void OnDestroy() override;

  private:
    void Refresh();
    engine::Event<>::Id subscription = 0;
};
