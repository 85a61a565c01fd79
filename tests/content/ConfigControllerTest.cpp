/*
 * Checks where the shared configuration comes from: an empty record while no controller exists,
 * the record handed to the controller once it is created, or the one an override source supplies
 * instead. The source is static and outlives a controller, so the fixture clears it after each
 * test. The final test checks the JSON form that the override sources also use.
 */
#include <gtest/gtest.h>

#include "content/ConfigController.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

class ConfigControllerTest : public EngineTest {
  protected:
    // A source left in place would replace the configuration in whichever test creates a
    // controller next.
    void TearDown() override {
        ConfigController::SetOverrideSource(nullptr);
        EngineTest::TearDown();
    }
};

GameConfig Configured() {
    GameConfig config;
    config.rewardedVideoPeriod = 120;
    config.socialPageID = "velmora";
    config.fontSizeInDiskMainScene = 64;
    return config;
}

TEST_F(ConfigControllerTest, CreatedControllerIsTheSharedConfiguration) {
    // Config() can be called before any controller exists and then reads as zero.
    EXPECT_EQ(ConfigController::Config().rewardedVideoPeriod, 0);
    auto* controller =
        engine::GameObject::Create("Config")->AddComponent<ConfigController>(Configured());
    EXPECT_EQ(ConfigController::instance(), controller);
    EXPECT_EQ(ConfigController::Config().rewardedVideoPeriod, 120);
    EXPECT_EQ(ConfigController::Config().socialPageID, "velmora");
    // Resetting the engine ends the controller, so instance() is null again and Config() falls
    // back to the empty record.
    engine::Engine::Reset();
    EXPECT_EQ(ConfigController::instance(), nullptr);
    EXPECT_EQ(ConfigController::Config().socialPageID, "");
}

TEST_F(ConfigControllerTest, OverrideReplacesTheConfiguredRecord) {
    ConfigController::SetOverrideSource(
        [] { return GameConfig::FromJson(R"({"socialPageID":"x"})"); });
    engine::GameObject::Create("Config")->AddComponent<ConfigController>(Configured());
    EXPECT_EQ(ConfigController::Config().socialPageID, "x");
    // Keys the override lacks read as zero, not as the configured values.
    EXPECT_EQ(ConfigController::Config().rewardedVideoPeriod, 0);
}

TEST_F(ConfigControllerTest, NoOverrideKeepsTheConfiguredRecord) {
    // FromJson gives no value for this text, and a source that returns none leaves the configured
    // record in use. That differs from a valid but partial record, which replaces it whole.
    ConfigController::SetOverrideSource([] { return GameConfig::FromJson("not json"); });
    engine::GameObject::Create("Config")->AddComponent<ConfigController>(Configured());
    EXPECT_EQ(ConfigController::Config().rewardedVideoPeriod, 120);
}

TEST(GameConfig, JsonRoundTripAndBadInput) {
    GameConfig config = Configured();
    config.isWordRightToLeft = true;
    config.androidPackageID = "org.velmora";
    const auto back = GameConfig::FromJson(config.ToJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->rewardedVideoPeriod, 120);
    EXPECT_EQ(back->androidPackageID, "org.velmora");
    EXPECT_TRUE(back->isWordRightToLeft);
    EXPECT_EQ(back->fontSizeInDiskMainScene, 64);

    EXPECT_FALSE(GameConfig::FromJson("").has_value());
    EXPECT_FALSE(GameConfig::FromJson("[1,2]").has_value());
    // One value of the wrong type refuses the whole record, not just its field.
    EXPECT_FALSE(GameConfig::FromJson(R"({"rewardedVideoPeriod":"soon"})").has_value());
    // Numbers that do not fit a 32-bit field are refused, not wrapped or cut.
    EXPECT_FALSE(GameConfig::FromJson(R"({"fontSizeInDiskMainScene":4294967336})").has_value());
    // 1e300 is a proper JSON number but far beyond the field. The 4294967336 above is 2 to the
    // 32nd plus 40, which would wrap to a believable font size of 40.
    EXPECT_FALSE(GameConfig::FromJson(R"({"rewardedVideoPeriod":1e300})").has_value());
    // The lowest 32-bit value is still accepted, so the range check includes its limit.
    EXPECT_EQ(GameConfig::FromJson(R"({"rewardedVideoPeriod":-2147483648})")->rewardedVideoPeriod,
              -2147483648);
    // An object without keys is a valid record of empty values, unlike the empty text above, which
    // gives no record.
    const auto empty = GameConfig::FromJson("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->socialPageID, "");
}

}  // namespace
