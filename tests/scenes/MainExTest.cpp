/*
 * Builds the play screen from a sample verse pack, without drawing it, and checks the finished
 * object tree. The fixture loads the scene before each test, which then reaches the objects
 * through their singletons, by name or by tag. The checks cover the word rows, the parts that play
 * code looks up, the configuration during and after the scene, and the space the bars keep from
 * the page's edge. The configuration test also loads scenes itself and steps the driver so that
 * they take effect.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/ConfigController.h"
#include "content/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/AdShortcut.h"
#include "play/Cell.h"
#include "play/LineDrawer.h"
#include "play/LineWordEx.h"
#include "play/MainController.h"
#include "play/WordRegionEx.h"
#include "scenes/ConfigHolder.h"
#include "scenes/MainEx.h"
#include "services/RewardedButton.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FixturePack.h"
#include "ui/DialogController.h"

namespace {

class MainExSceneTest : public EngineTest {
  protected:
    // The order matters: the pack is in use and the scene is registered under its name before the
    // load asks for that name. A failed load is fatal here, so googletest skips the test body
    // instead of running it on a half-built screen.
    void SetUp() override {
        EngineTest::SetUp();
        FixturePack::Sample().Use();
        engine::Engine::RegisterScene(SceneNames::MAIN, [] { MainEx::Build(); });
        ASSERT_TRUE(engine::Engine::LoadSceneNow(SceneNames::MAIN));
    }
};

TEST_F(MainExSceneTest, TheGridsHoldEnoughRowsOfSevenCells) {
    const WordRegionEx* region = WordRegionEx::instance();
    ASSERT_NE(region, nullptr);
    EXPECT_GE(region->lines1.size(), 4u);
    EXPECT_GE(region->lines2.size(), 9u);
    for (const auto* lines : {&region->lines1, &region->lines2}) {
        for (const LineWordEx* row : *lines) {
            int cells = 0;
            for (int i = 0; i < row->gameObject()->childCount(); ++i) {
                // Only direct children are looked at, and the comparison adds 1 for a child with a
                // Cell and 0 for another, so a row may hold other objects too.
                cells += row->gameObject()->GetChild(i)->GetComponent<Cell>() != nullptr;
            }
            EXPECT_EQ(cells, 7);
            // Rows start hidden, whichever grid they belong to.
            EXPECT_FALSE(row->gameObject()->activeSelf());
        }
    }
}

TEST_F(MainExSceneTest, EverythingThePlayScreenReachesForIsThere) {
    EXPECT_NE(MainController::instance(), nullptr);
    EXPECT_NE(LineDrawer::instance(), nullptr);
    ASSERT_NE(AdShortcut::instance(), nullptr);
    for (const engine::Template* t :
         {&AdShortcut::instance()->letter, &AdShortcut::instance()->cell,
          &AdShortcut::instance()->lineWord, &AdShortcut::instance()->rubyFly}) {
        // The cast asks whether the template is set; nothing is instantiated.
        EXPECT_TRUE(static_cast<bool>(*t));
    }
    EXPECT_TRUE(AdShortcut::instance()->textFlyTransform);
    EXPECT_NE(engine::GameObject::FindWithTag("RubyBalance"), nullptr);
    ASSERT_NE(DialogController::instance(), nullptr);
    for (DialogType type : {DialogType::Pause, DialogType::HowtoPlay, DialogType::ExtraWord}) {
        EXPECT_TRUE(DialogController::instance()->HasTemplate(type)) << static_cast<int>(type);
    }
    // The hint button starts switched off; the first word on the wheel turns it on.
    ASSERT_TRUE(MainController::instance()->hintButton);
    EXPECT_FALSE(MainController::instance()->hintButton->interactable);
}

// The play screen reads the game's one configuration record, the shipped one of the persistent
// bundle, while it shows and after it is left: the free-coins offer pays what the shop says.
TEST_F(MainExSceneTest, ThePlayScreenKeepsTheShippedConfiguration) {
    // Entered again, as from a menu: the persistent bundle is there before the scene is built.
    engine::Engine::LoadScene(SceneNames::MAIN);
    // These steps let the requested load happen before anything is read.
    driver.StepSeconds(0.5f);
    const GameConfig shipped = ConfigHolder::Shipped();
    auto expectShipped = [&shipped](const char* when) {
        const GameConfig& config = ConfigController::Config();
        EXPECT_EQ(config.rewardedVideoAmount, shipped.rewardedVideoAmount) << when;
        EXPECT_EQ(config.rewardedVideoPeriod, shipped.rewardedVideoPeriod) << when;
        EXPECT_EQ(config.adPeriod, shipped.adPeriod) << when;
        EXPECT_EQ(config.androidPackageID, shipped.androidPackageID) << when;
    };
    expectShipped("on the play screen");
    engine::GameObject* offer = engine::GameObject::Find("RewardedButton");
    ASSERT_NE(offer, nullptr);
    const RewardedButton* rewarded = offer->GetComponent<RewardedButton>();
    // Both pointers are checked before the label is read, so a missing part ends the test instead
    // of crashing it.
    ASSERT_TRUE(rewarded && rewarded->amountText);
    EXPECT_EQ(rewarded->amountText->text, "+" + std::to_string(shipped.rewardedVideoAmount));

    // The empty builder adds nothing of its own, so the configuration read afterwards must have
    // outlived the play screen.
    engine::Engine::RegisterScene("Elsewhere", [] {});
    engine::Engine::LoadScene("Elsewhere");
    driver.StepSeconds(0.5f);
    expectShipped("after the play screen");
}

// Every picture of the bars and buttons lies inside the page's gold frame (24 canvas pixels in
// from the edge), so nothing sits on the frame or off the screen.
TEST_F(MainExSceneTest, TheButtonsAndTheirBadgesStayInsideTheFrame) {
    const float inset = 24;
    // World units are canvas pixels divided by 100, measured from the centre: (360 - 24) / 100 =
    // 3.36 to each side and (640 - 24) / 100 = 6.16 up and down.
    const float halfW = (720 / 2 - inset) / 100.0f, halfH = (1280 / 2 - inset) / 100.0f;
    // The function calls itself for the children, which a lambda held in an auto variable could
    // not do by name.
    std::function<void(engine::GameObject*)> check = [&](engine::GameObject* go) {
        // A switched-off object ends the walk there, so its children are not measured either.
        if (!go->activeSelf()) return;
        if (go->GetComponent<engine::Image>()) {
            const engine::Vec2 c = go->position();
            const engine::Vec2 scale = go->lossyScale();
            // The scale includes that of the parents, which brings the size into the same units as
            // the limits: 100 wide at a scale of 0.01 reaches 0.5 to each side.
            const engine::Vec2 half{go->size().x * scale.x / 2, go->size().y * scale.y / 2};
            // The 0.001 of slack is a tenth of a canvas pixel, enough for rounding when a picture
            // touches the limit exactly.
            EXPECT_LE(c.x + half.x, halfW + 1e-3f) << go->name();
            EXPECT_GE(c.x - half.x, -halfW - 1e-3f) << go->name();
            EXPECT_LE(c.y + half.y, halfH + 1e-3f) << go->name();
            EXPECT_GE(c.y - half.y, -halfH - 1e-3f) << go->name();
        }
        // Children are visited even when their parent has no picture, since a plain container may
        // hold some.
        for (int i = 0; i < go->childCount(); ++i) check(go->GetChild(i));
    };
    for (const char* name : {"TopBar", "Buttons"}) {
        engine::GameObject* root = engine::GameObject::Find(name);
        ASSERT_NE(root, nullptr) << name;
        check(root);
    }
}

}  // namespace
