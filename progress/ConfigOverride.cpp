#include "progress/ConfigOverride.h"

#include "content/ConfigController.h"
#include "engine/core/Log.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"

std::optional<GameConfig> ConfigOverride::GetConfig() {
    if (!SecurePrefs::HasKey(Prefs::GAME_CONFIG)) return std::nullopt;
    // The override is kept in the clear: read it with the encryption off, then switch it back on.
    SecurePrefs::_useRijndael = false;
    std::string text = SecurePrefs::GetString(Prefs::GAME_CONFIG);
    SecurePrefs::_useRijndael = true;
    auto config = GameConfig::FromJson(text);
    if (!config) {
        engine::Log::Warning(std::string("configuration override \"") + Prefs::GAME_CONFIG +
                             "\" is not a JSON object of the configuration; the configured "
                             "values stay");
    }
    return config;
}

void ConfigOverride::Install() {
    ConfigController::SetOverrideSource(&ConfigOverride::GetConfig);
}
