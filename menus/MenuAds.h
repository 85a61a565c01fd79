#pragma once

#include <string>

// The menus' door to the advert manager: the interstitial and banner calls of the selection
// screens, the first scene and the verse preview. Each call does nothing (or answers false) while
// no advert manager is alive, so the menus run the same with or without adverts.
class MenuAds {
  public:
    // Shows an interstitial if one is ready.
    static void ShowInsterstitial();
    // Whether an interstitial is ready.
    static bool IsInsterstitialAvailable();
    // True when waiting for an interstitial is pointless: none will come for now.
    static bool InterstitialWillNotCome();
    // Asks for an interstitial to be loaded.
    static void LoadInsterstitial();
    // Displays the banner on the named screen (its line promotes what that screen lacks).
    static void ShowBanner(const std::string& screen);
};
