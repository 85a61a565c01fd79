#include "content/GameConfig.h"

#include <nlohmann/json.hpp>

namespace {

// Absent keys read as the zero value of their type, not as the configured default.
void from_json(const nlohmann::json& json, GameConfig& config) {
    auto read = [&json](const char* key, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        auto found = json.find(key);
        field = found == json.end() ? Field{} : found->template get<Field>();
    };
    read("rewardedVideoPeriod", config.rewardedVideoPeriod);
    read("androidPackageID", config.androidPackageID);
    read("socialPageID", config.socialPageID);
    read("fontSizeInDiskMainScene", config.fontSizeInDiskMainScene);
    read("isWordRightToLeft", config.isWordRightToLeft);
    read("adPeriod", config.adPeriod);
    read("rewardedVideoAmount", config.rewardedVideoAmount);
    read("iosAppID", config.iosAppID);
    read("fontSizeInCellMainScene", config.fontSizeInCellMainScene);
    read("fontSizeInLevelButton", config.fontSizeInLevelButton);
    read("interstitialUnitID", config.interstitialUnitID);
    read("rewardedVideoUnitID", config.rewardedVideoUnitID);
    read("bannerUnitID", config.bannerUnitID);
}

}  // namespace

std::string GameConfig::ToJson() const {
    const nlohmann::json json = {
        {"rewardedVideoPeriod", rewardedVideoPeriod},
        {"androidPackageID", androidPackageID},
        {"socialPageID", socialPageID},
        {"fontSizeInDiskMainScene", fontSizeInDiskMainScene},
        {"isWordRightToLeft", isWordRightToLeft},
        {"adPeriod", adPeriod},
        {"rewardedVideoAmount", rewardedVideoAmount},
        {"iosAppID", iosAppID},
        {"fontSizeInCellMainScene", fontSizeInCellMainScene},
        {"fontSizeInLevelButton", fontSizeInLevelButton},
        {"interstitialUnitID", interstitialUnitID},
        {"rewardedVideoUnitID", rewardedVideoUnitID},
        {"bannerUnitID", bannerUnitID},
    };
    return json.dump();
}

std::optional<GameConfig> GameConfig::FromJson(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    try {
        GameConfig config;
        from_json(json, config);
        return config;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
