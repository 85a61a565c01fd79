/*
 * Exercises rating and the social page through GameLinks, reading back the links that were opened
 * and the stored rated mark. The identifiers come from the fixture's configuration, which a test
 * may change before the call.
 */
#include "platform/social/LinkOpener.h"
#include "services/GameLinks.h"
#include "tests/services/ServicesFixture.h"

class GameLinksTest : public ServicesFixture {};

TEST_F(GameLinksTest, RateGameOpensTheStorePageAndRemembersIt) {
    EXPECT_FALSE(GameLinks::IsGameRated());
    GameLinks::RateGame();
    EXPECT_TRUE(GameLinks::IsGameRated());
    EXPECT_EQ(
        platform::LinkOpener::Opened(),
        std::vector<std::string>{"https://play.google.com/store/apps/details?id=org.velmora.game"});
}

TEST_F(GameLinksTest, SocialPageUsesTheConfiguredIdentifierWhateverIsPassed) {
    GameLinks::LikeSocialPage("somebody.else");
    EXPECT_EQ(platform::LinkOpener::Opened(),
              std::vector<std::string>{"https://www.facebook.com/velmora.game"});
}

TEST_F(GameLinksTest, BadConfiguredIdentifiersOpenNothingButRatingIsStillRemembered) {
    // Both identifiers contain characters that would alter the link around them, so nothing is
    // opened. The rated mark does not depend on a page having opened.
    config->config.androidPackageID = "org.velmora&evil=1";
    config->config.socialPageID = "../x";
    GameLinks::RateGame();
    GameLinks::LikeSocialPage("");
    EXPECT_TRUE(platform::LinkOpener::Opened().empty());
    EXPECT_TRUE(GameLinks::IsGameRated());
}
