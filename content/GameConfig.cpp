/*
 * Converts the configuration record to and from JSON text. ReadConfig does the checked reading and
 * reports numbers that do not fit, while FromJson turns that report, a syntax error or a value of
 * the wrong kind into an empty result. Reading is all or nothing: a single bad field rejects the
 * whole record.
 */
#include "content/GameConfig.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace {

// Absent keys read as the zero value of their type, not as the configured default. False when a
// number does not fit its integer field (converting it would wrap it or be undefined).
bool ReadConfig(const nlohmann::json& json, GameConfig& config) {
    bool fits = true;
    auto read = [&json, &fits](const char* key, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        auto found = json.find(key);
        if (found == json.end()) {
            field = Field{};
            return;
        }
        if constexpr (std::is_same_v<Field, int32_t>) {
            if (found->is_number()) {
                const double value = found->template get<double>();
                // Converting straight to int32_t would not report an overflow. A double holds each
                // int32_t exactly, so both limits compare exactly: 2147483647 fits and 2147483648
                // does not. A fraction within the range passes and is cut, 2.5 to 2. The negated
                // form also rejects NaN.
                if (!(value >= std::numeric_limits<int32_t>::min() &&
                      value <= std::numeric_limits<int32_t>::max())) {
                    fits = false;
                    return;
                }
            }
        }
        // Throws when the value is of another kind, such as text for a number; FromJson catches
        // it.
        field = found->template get<Field>();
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
    return fits;
}

}  // namespace

std::string GameConfig::ToJson() const {
    // The keys must match those in ReadConfig. A field written here but not read there would be
    // lost on the way back.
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
    // The strings must be valid UTF-8, as dump throws on other bytes.
    return json.dump();
}

std::optional<GameConfig> GameConfig::FromJson(std::string_view text) {
    // The last argument makes a syntax error give a discarded value instead of an exception.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    try {
        GameConfig config;
        if (!ReadConfig(json, config)) return std::nullopt;
        return config;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
