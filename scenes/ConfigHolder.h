#pragma once

#include "content/ConfigController.h"
#include "engine/core/Component.h"

// The scene object that carries the game's configuration record (ConfigController) as the
// designers set it. It sits in the persistent bundle, so the record is there for every scene;
// when it comes to life it makes its controller the shared one.
class ConfigHolder : public engine::Component {
  public:
    // The configuration of the game as shipped.
    static GameConfig Shipped();

    // The controller holding the record.
    ConfigController controller;

  protected:
    void Awake() override;
};
