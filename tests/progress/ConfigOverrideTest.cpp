// The stored configuration override replaces the configured record only with a JSON object.
#include <gtest/gtest.h>

#include "content/ConfigController.h"
#include "progress/ConfigOverride.h"
#include "progress/Prefs.h"
#include "tests/progress/PrefsFixture.h"

namespace {

// Gives the holder a record with non-zero values, so a test can tell a kept record (60, "velmora",
// 48) from a replaced one, whose absent fields are zero or empty. Install comes before a test
// calls Awake, which is where the override takes effect.
class ConfigOverrideTest : public PrefsFixture {
  protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        ConfigOverride::Install();
        holder.config.rewardedVideoPeriod = 60;
        holder.config.socialPageID = "velmora";
        holder.config.fontSizeInDiskMainScene = 48;
    }
    void TearDown() override {
        // The override source is static and outlives the test, so it is removed here, before the
        // base class closes the store.
        ConfigController::SetOverrideSource(nullptr);
        PrefsFixture::TearDown();
    }

    ConfigController holder;
};

TEST_F(ConfigOverrideTest, WithoutAStoredOverrideTheConfiguredRecordStays) {
    holder.Awake();
    EXPECT_EQ(ConfigController::instance(), &holder);
    EXPECT_EQ(ConfigController::Config().rewardedVideoPeriod, 60);
    EXPECT_EQ(ConfigController::Config().socialPageID, "velmora");
}

TEST_F(ConfigOverrideTest, AStoredObjectReplacesTheRecordAndAbsentFieldsAreZero) {
    Store().SetString(Prefs::GAME_CONFIG, R"({"isWordRightToLeft": true})");
    holder.Awake();
    const GameConfig& config = ConfigController::Config();
    EXPECT_TRUE(config.isWordRightToLeft);
    // The override is not merged over the configured record: the 60 from SetUp is gone because the
    // JSON does not name the field.
    EXPECT_EQ(config.rewardedVideoPeriod, 0);
    EXPECT_EQ(config.socialPageID, "");
    EXPECT_EQ(config.fontSizeInDiskMainScene, 0);
    // The override was stored as clear text; reading it must leave encryption on for the other
    // preferences.
    EXPECT_TRUE(SecurePrefs::_useRijndael);
}

TEST_F(ConfigOverrideTest, TextsThatAreNotARecordLeaveTheRecordWithALogLine) {
    // Besides texts that do not parse, the cases cover valid JSON that is no object, an object
    // with a field of the wrong type, and one without its closing brace.
    for (const char* text : {"not json", "[1, 2]", "42", "", R"({"rewardedVideoPeriod": "x"})",
                             R"({"isWordRightToLeft": true)"}) {
        SCOPED_TRACE(text);
        Store().SetString(Prefs::GAME_CONFIG, text);
        // Cleared on each pass, so the line found below belongs to this text and not to an earlier
        // one.
        engine::Log::Clear();
        holder.Awake();
        EXPECT_EQ(ConfigController::Config().rewardedVideoPeriod, 60);
        EXPECT_EQ(ConfigController::Config().socialPageID, "velmora");
        EXPECT_TRUE(engine::Log::Contains("game_config"));
        EXPECT_TRUE(SecurePrefs::_useRijndael);
    }
}

}  // namespace
