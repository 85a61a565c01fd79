#pragma once
#include <memory>

#include "content/ConfigController.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "progress/ActionTime.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "services/AdsManager.h"
#include "tests/platform/PlatformFixture.h"

// The platform services at their start, an empty preference store and data folder, a settable
// wall clock, and the game's configuration as the scenes set it.
class ServicesFixture : public PlatformFixture {
  protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        ASSERT_TRUE(engine::PrefStore::Instance().Open(folder));
        // A player past the first verses, which the adverts leave alone.
        Prefs::versesFinished = AdsManager::QUIET_VERSES;
        engine::DataFolder::SetRoot(folder);
        SecurePrefs::SetSettings({});
        clock = 20000 * 86400.0 + 12 * 3600;  // noon of a day
        ActionTime::SetClock([] { return clock; });
        config = std::make_unique<ConfigController>();
        config->config.rewardedVideoPeriod = 30;
        config->config.rewardedVideoAmount = 5;
        config->config.androidPackageID = "org.velmora.game";
        config->config.socialPageID = "velmora.game";
        config->Awake();
    }
    void TearDown() override {
        config.reset();
        ActionTime::SetClock(nullptr);
        PlatformFixture::TearDown();
        engine::PrefStore::Instance().Close();
        engine::PrefStore::Instance().DeleteAll();
        engine::DataFolder::SetRoot({});
    }

    static inline double clock = 0;
    std::unique_ptr<ConfigController> config;
};
