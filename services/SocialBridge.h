#pragma once

#include "engine/core/Component.h"

// Starts the social network's client and reports each launch of the app to it as an activation.
// Nothing happens without a network.
class SocialBridge : public engine::Component {
  public:
    // Seconds after creation before Init runs.
    static constexpr float INIT_DELAY = 0.1f;

    // Starts the client if needed and reports the activation.
    void Init();

  protected:
    void Awake() override;
};
