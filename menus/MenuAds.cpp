/*
 * Forwards static calls to the AdsManager instance, looked up afresh on each call, so no pointer
 * to it is held here.
 */
#include "menus/MenuAds.h"

#include "services/AdsManager.h"

void MenuAds::ShowInsterstitial() {
    if (auto* ads = AdsManager::instance()) ads->ShowInsterstitial();
}

bool MenuAds::IsInsterstitialAvailable() {
    auto* ads = AdsManager::instance();
    return ads && ads->IsInsterstitialAvailable();
}

// With no manager the answer is true, so a caller polling this stops waiting.
bool MenuAds::InterstitialWillNotCome() {
    auto* ads = AdsManager::instance();
    return !ads || ads->InterstitialWillNotCome();
}

void MenuAds::LoadInsterstitial() {
    if (auto* ads = AdsManager::instance()) ads->LoadInsterstitial();
}

void MenuAds::ShowBanner(const std::string& screen) {
    if (auto* ads = AdsManager::instance()) ads->ShowBanner(screen);
}
