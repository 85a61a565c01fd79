/*
 * Opens the store and social pages from configured identifiers, logging a warning and opening
 * nothing when one is rejected, and keeps the rated flag in Prefs.
 */
#include "services/GameLinks.h"

#include <string>

#include "content/ConfigController.h"
#include "engine/core/Log.h"
#include "platform/social/LinkOpener.h"
#include "progress/Prefs.h"

void GameLinks::OpenStore() {
    const std::string& package = ConfigController::Config().androidPackageID;
    auto url = platform::LinkOpener::StorePageUrl(package);
    if (!url) {
        engine::Log::Warning("store page not opened: the configured package name is not valid");
        return;
    }
    platform::LinkOpener::Open(*url);
}

void GameLinks::RateGame() {
    OpenStore();
    // The flag is set whether or not a page opened, and ShowRateDialog stops asking once it is
    // set.
    SetRateGame();
}

void GameLinks::SetRateGame() {
    Prefs::rateGame = true;
}

bool GameLinks::IsGameRated() {
    return Prefs::rateGame;
}

void GameLinks::LikeSocialPage(std::string_view /*pageId*/) {
    const std::string& page = ConfigController::Config().socialPageID;
    auto url = platform::LinkOpener::SocialPageUrl(page);
    if (!url) {
        engine::Log::Warning("social page not opened: the configured page identifier is not valid");
        return;
    }
    platform::LinkOpener::Open(*url);
}
