/*
 * Copies the shipped values into the controller before waking it, so the record is complete when
 * controller.Awake runs.
 */
#include "scenes/ConfigHolder.h"

GameConfig ConfigHolder::Shipped() {
    GameConfig config;
    config.rewardedVideoPeriod = 60;
    config.rewardedVideoAmount = 5;
    config.androidPackageID = "org.velmora.game";
    config.socialPageID = "velmoragame";
    config.adPeriod = 120;
    return config;
}

void ConfigHolder::Awake() {
    controller.config = Shipped();
    controller.Awake();
}
