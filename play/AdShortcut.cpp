#include "play/AdShortcut.h"

#include "engine/core/Log.h"

void AdShortcut::Awake() {
    instance = this;
}

void AdShortcut::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdShortcut::showad() {
    if (showInterstitial)
        showInterstitial();
    else
        engine::Log::Info("AdShortcut: no advert service to show an interstitial");
}
