#pragma once

#include <string_view>

// The links out of the game: the store's page of this app (to rate it, remembered as
// "rate_game") and the game's social page, both built from the configuration.
class GameLinks {
  public:
    // Opens the store's details page of this app (GameConfig.androidPackageID).
    static void OpenStore();
    // Opens the store page, then remembers that the player went to rate the game.
    static void RateGame();
    // Remembers that the player went to rate the game ("rate_game").
    static void SetRateGame();
    // True once the player went to rate the game.
    static bool IsGameRated();
    // Opens the game's social page. The configured GameConfig.socialPageID is the page opened,
    // whatever identifier is passed.
    static void LikeSocialPage(std::string_view pageId);
};
