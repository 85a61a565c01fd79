/*
 * Publishes the scene's instance while it lives and passes advert requests to the installed hook,
 * or logs its absence.
 */
#include "play/AdShortcut.h"

#include "engine/core/Log.h"

void AdShortcut::Awake() {
    MakeCurrent(this);
}

void AdShortcut::OnDestroy() {
    ForgetCurrent(this);
}

void AdShortcut::showad() {
    if (showInterstitial)
        showInterstitial();
    else
        engine::Log::Info("AdShortcut: no advert service to show an interstitial");
}
