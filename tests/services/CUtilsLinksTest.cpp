/*
 * Calls the link helpers and compares the complete list of opened links, so an extra link fails a
 * test just as a missing one does.
 */
#include "platform/social/LinkOpener.h"
#include "progress/CUtils.h"
#include "tests/services/ServicesFixture.h"

class CUtilsLinksTest : public ServicesFixture {};

TEST_F(CUtilsLinksTest, RateGameOpensTheStorePageAndRemembersIt) {
    EXPECT_FALSE(CUtils::IsGameRated());
    CUtils::RateGame();
    EXPECT_TRUE(CUtils::IsGameRated());
    EXPECT_EQ(
        platform::LinkOpener::Opened(),
        std::vector<std::string>{"https://play.google.com/store/apps/details?id=org.velmora.game"});
}

TEST_F(CUtilsLinksTest, SocialPageUsesTheConfiguredIdentifierWhateverIsPassed) {
    CUtils::LikeSocialPage("somebody.else");
    EXPECT_EQ(platform::LinkOpener::Opened(),
              std::vector<std::string>{"https://www.facebook.com/velmora.game"});
}

TEST_F(CUtilsLinksTest, BadConfiguredIdentifiersOpenNothingButRatingIsStillRemembered) {
    // An ampersand would begin another query parameter and the dots would climb out of the path,
    // so neither value may reach a link. The rating is still stored, although no page opened.
    config->config.androidPackageID = "org.velmora&evil=1";
    config->config.socialPageID = "../x";
    CUtils::RateGame();
    CUtils::LikeSocialPage("");
    EXPECT_TRUE(platform::LinkOpener::Opened().empty());
    EXPECT_TRUE(CUtils::IsGameRated());
}
