/*
 * Checks which links are built and opened, and that the social client logs its activation through
 * the analytics file. The two URL builders turn an identifier into a link or give no value; Open
 * judges a complete link, returns whether it took it, and records those it took.
 */
#include <fstream>

#include "platform/social/LinkOpener.h"
#include "platform/social/SocialClient.h"
#include "tests/platform/PlatformFixture.h"

using platform::LinkOpener;

class LinkOpenerTest : public PlatformFixture {};

TEST_F(LinkOpenerTest, LinksAreBuiltOnlyFromPlainIdentifiers) {
    EXPECT_EQ(LinkOpener::StorePageUrl("org.velmora.game"),
              "https://play.google.com/store/apps/details?id=org.velmora.game");
    EXPECT_EQ(LinkOpener::SocialPageUrl("velmora.game"), "https://www.facebook.com/velmora.game");
    // An identifier needs two or more parts joined by dots, none empty or starting with a digit. A
    // character such as '&' would add a parameter to the query.
    for (const char* bad : {"", "velmora", "org..game", "org.velmora&x=1", "1org.game", "a.b c"}) {
        EXPECT_FALSE(LinkOpener::StorePageUrl(bad)) << bad;
    }
    // The name becomes part of the path, so '/', '?' and spaces are refused.
    for (const char* bad : {"", "../evil", "page?x=1", "a/b", "page name"}) {
        EXPECT_FALSE(LinkOpener::SocialPageUrl(bad)) << bad;
    }
}

TEST_F(LinkOpenerTest, OnlySafeHttpsLinksAreOpenedAndRecorded) {
    struct Case {
        const char* url;
        bool safe;
    };
    for (auto [url, safe] :
         {Case{"https://www.facebook.com/velmora", true},
          Case{"http://www.facebook.com/velmora", false}, Case{"file:///etc/passwd", false},
          Case{"https://", false}, Case{"https://user@evil.example/", false},
          Case{"https://a.example/x y", false}, Case{"https://a.example/\n", false},
          Case{"javascript:alert(1)", false}}) {
        EXPECT_EQ(LinkOpener::Open(url), safe) << url;
    }
    // A single entry shows that refused links leave no record.
    EXPECT_EQ(LinkOpener::Opened(), std::vector<std::string>{"https://www.facebook.com/velmora"});
}

TEST_F(LinkOpenerTest, SocialClientStartsLaterAndRecordsActivations) {
    bool done = false;
    platform::SocialClient::Init([&] { done = true; });
    EXPECT_FALSE(platform::SocialClient::IsInitialized());
    driver.StepSeconds(0.5f);
    EXPECT_TRUE(done);
    platform::SocialClient::ActivateApp();
    std::ifstream in(folder / platform::AnalyticsService::EVENT_FILE);
    std::string line;
    // Reads the first line only, so the activation must be the first event in the file.
    std::getline(in, line);
    EXPECT_NE(line.find(platform::SocialClient::EVENT_ACTIVATE_APP), std::string::npos);
}
