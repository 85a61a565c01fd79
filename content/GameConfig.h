#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The game's configuration record, as set on the scene's ConfigController. As JSON text its
// keys are the field names; a key that is absent leaves its field at the type's zero value.
struct GameConfig {
    // Seconds between two offers of the rewarded-video button.
    int32_t rewardedVideoPeriod = 0;
    // Package identifier of the app in the platform's store.
    std::string androidPackageID;
    // Identifier of the game's page on the social network.
    std::string socialPageID;
    // Font size of the letter wheel's letters.
    int32_t fontSizeInDiskMainScene = 0;
    // When set, the spelled word is previewed in reverse order.
    bool isWordRightToLeft = false;
    // Seconds between two interstitial adverts (not read by the game).
    int32_t adPeriod = 0;
    // Coins of a rewarded video (not read by the game).
    int32_t rewardedVideoAmount = 0;
    // Identifier of the app in the other platform's store (not read by the game).
    std::string iosAppID;
    // Font size of the answer cells (not read by the game).
    int32_t fontSizeInCellMainScene = 0;
    // Font size of the level buttons (not read by the game).
    int32_t fontSizeInLevelButton = 0;
    // Advert unit of the interstitial (not read by the game).
    std::string interstitialUnitID;
    // Advert unit of the rewarded video (not read by the game).
    std::string rewardedVideoUnitID;
    // Advert unit of the banner (not read by the game).
    std::string bannerUnitID;

    // The record as JSON text.
    std::string ToJson() const;
    // The record read from JSON text, or nothing when the text is not a JSON object of it.
    static std::optional<GameConfig> FromJson(std::string_view text);
};
