#include "menus/MenuAds.h"

void MenuAds::ShowInsterstitial() {}

bool MenuAds::IsInsterstitialAvailable() { return false; }

void MenuAds::LoadInsterstitial() {}

void MenuAds::ShowBanner() {}
