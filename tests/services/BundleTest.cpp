/*
 * Builds the persistent bundle from its template inside a scene and checks that adverts, purchases
 * and configuration come up with it. Two seconds are stepped first, because the network and its
 * first interstitial answer with a delay.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scenes/PersistentBundle.h"
#include "services/AdsManager.h"
#include "services/Purchaser.h"
#include "tests/services/ServicesFixture.h"

class BundleTest : public ServicesFixture {};

TEST_F(BundleTest, TheBundleBringsTheServicesToLife) {
    engine::Engine::RegisterScene("A", [] { PersistentBundle::Template().Instantiate(nullptr); });
    engine::Engine::LoadSceneNow("A");
    driver.StepSeconds(2.0f);
    ASSERT_NE(AdsManager::instance(), nullptr);
    EXPECT_TRUE(platform::AdNetwork::Instance().IsInitialized());
    EXPECT_TRUE(AdsManager::instance()->IsInsterstitialAvailable());
    ASSERT_NE(Purchaser::instance(), nullptr);
    EXPECT_TRUE(Purchaser::IsInitialized());
    EXPECT_EQ(ConfigController::Config().rewardedVideoAmount, 5);
}
