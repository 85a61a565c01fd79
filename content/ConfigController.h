#pragma once

#include <functional>
#include <optional>

#include "content/GameConfig.h"

// Holds the game's configuration record for the scene it lives in. When created (Awake) it
// becomes the shared instance and lets the stored override replace the configured record.
// Config() reads the shared instance's record, or the default record when there is none.
class ConfigController {
  public:
    // Supplies the stored configuration override ("game_config" in the preferences), if any.
    // The preference layer sets it; unset, the configured record is used unchanged.
    using OverrideSource = std::function<std::optional<GameConfig>()>;

    // The configuration as set on the object.
    GameConfig config;

    // The shared instance; nullptr before one is created.
    static inline ConfigController* instance = nullptr;

    ConfigController() = default;
    ConfigController(const ConfigController&) = delete;
    ConfigController& operator=(const ConfigController&) = delete;
    ~ConfigController();

    // Makes this the shared instance, then applies the override when the source yields one.
    void Awake();
    // The shared instance's configuration (a default record when no instance exists).
    static const GameConfig& Config();
    // Installs the source of the stored override (an empty function removes it).
    static void SetOverrideSource(OverrideSource source);

  private:
    static OverrideSource& Source();
};
