#pragma once

#include <functional>
#include <optional>

#include "content/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Current.h"

// Holds the game's configuration record on a scene object. When created it becomes the shared
// instance and lets the stored override (the preference "game_config") replace the configured
// record. Config() reads the shared instance's record, or a default record when there is none.
class ConfigController : public engine::Component, public engine::Current<ConfigController> {
  public:
    // Supplies the stored configuration override, if any. The preference layer installs it;
    // while none is installed the configured record is used unchanged.
    using OverrideSource = std::function<std::optional<GameConfig>()>;

    // The configuration as set on the object.
    GameConfig config;

    // Takes the configured record; pass it here (AddComponent<ConfigController>(record)) since
    // the override is applied as soon as the component is added.
    explicit ConfigController(GameConfig configured = {}) : config(std::move(configured)) {}
    ~ConfigController() override;

    // The shared instance's configuration (a default record when no instance exists).
    static const GameConfig& Config();
    // Installs the source of the stored override (an empty function removes it).
    static void SetOverrideSource(OverrideSource source);

    // Becomes the shared instance, then applies the override when the source yields one. The
    // engine calls it when the component is added; a holder outside a scene may call it itself.
    void Awake() override;

  protected:
    // Stops being the shared instance.
    void OnDestroy() override;

  private:
    static OverrideSource& Source();
};
