/*
 * Resolves the data folder, hooks up the configuration override and opens the preference store
 * there; closing saves first, while the store is still open.
 */
#include "progress/PlayerData.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "progress/ConfigOverride.h"

std::filesystem::path PlayerData::DefaultFolder() {
    return engine::DataFolder::PlatformRoot(ORGANISATION, APPLICATION);
}

bool PlayerData::Open(const std::filesystem::path& folder) {
    std::filesystem::path root = folder.empty() ? DefaultFolder() : folder;
    // Done before the folder check, so the override source is set even when Open returns false.
    ConfigOverride::Install();
    if (root.empty()) {
        engine::Log::Error("no data folder; the game runs on defaults and saves nothing");
        return false;
    }
    engine::DataFolder::SetRoot(root);
    return engine::PrefStore::Instance().Open(root);
}

void PlayerData::Close() {
    engine::PrefStore::Instance().Save();
    engine::PrefStore::Instance().Close();
}
