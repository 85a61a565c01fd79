#pragma once

#include <optional>

#include "content/GameConfig.h"

// The stored configuration override: a JSON text of the GameConfig record under the preference
// "game_config", kept in the clear. Installed as the ConfigController's override source, so the
// configured record gives way to it when the holder is created. A text that is not a JSON object
// of the record leaves the configured record as it is (with a log line).
class ConfigOverride {
  public:
    // The stored record; nothing when the key is absent or its text is not a record.
    static std::optional<GameConfig> GetConfig();
    // Makes GetConfig the ConfigController's override source.
    static void Install();
};
