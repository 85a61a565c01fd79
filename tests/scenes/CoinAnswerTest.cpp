/*
 * Checks that the coin pill's label follows CurrencyController's balance on the home and play
 * screens. A test opens a scene, changes the balance, steps the driver's clock and compares the
 * label with the stored value, along with the FlyingCoin and SpentCoins nodes that show the
 * change. The stored balance moves at once while the label lags behind, so checks made during the
 * animation expect a range or the old number, and equality is expected only after enough time has
 * passed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "play/CurrencyBallance.h"
#include "play/CurrencyController.h"
#include "progress/Prefs.h"
#include "scenes/Home.h"
#include "scenes/MainEx.h"
#include "scenes/ServicesSetup.h"
#include "services/DayAction.h"
#include "tests/support/FixturePack.h"
#include "tests/ui/UiFixture.h"
#include "ui/DialogController.h"

// Every change of the balance shows on the coin pill where it came from or went, and the count
// always ends at the stored balance.
class CoinAnswerTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // No daily reward covers the screen.
        Prefs::SetDayAction(ServicesSetup::DAILY_ACTION, DayAction::Today());
    }
    void Open(const std::string& scene) {
        if (scene == SceneNames::MAIN) {
            FixturePack::Sample().Use();
            LoadScene(scene, [] { MainEx::Build(); });
        } else {
            LoadScene(scene, Home::Build);
        }
        driver.StepSeconds(0.7f);
        // How to play, on a first classic verse.
        for (int i = 0; i < 4 && DialogController::AnyDialogShowing(); ++i) {
            DialogController::instance()->CloseCurrentDialog();
            driver.StepSeconds(0.5f);
        }
        // Cleared first, so a scene without the pill fails the check below instead of keeping the
        // pointer found in an earlier scene.
        balance = nullptr;
        for (auto* root : engine::Engine::ActiveScene()->Roots()) {
            for (CurrencyBallance* c : root->GetComponentsInChildren<CurrencyBallance>()) {
                balance = c;
            }
        }
        ASSERT_NE(balance, nullptr);
    }
    std::string Label() { return balance->gameObject()->GetComponent<engine::Text>()->text; }
    static std::string Stored() { return std::to_string(CurrencyController::GetBalance()); }
    // Walks the whole tree below the scene's roots without looking at the active state, so hidden
    // nodes count too.
    static int Count(const char* name) {
        int n = 0;
        for (auto* root : engine::Engine::ActiveScene()->Roots()) {
            std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* o) {
                n += o->name() == name;
                for (int i = 0; i < o->childCount(); ++i) walk(o->GetChild(i));
            };
            walk(root);
        }
        return n;
    }

    CurrencyBallance* balance = nullptr;
};

TEST_F(CoinAnswerTest, ARiseFliesCoinsInAndCountsUpToTheStoredBalance) {
    for (const char* scene : {"Home", "MainEx"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        const int32_t before = CurrencyController::GetBalance();
        CurrencyController::CreditBalance(10);
        driver.Step(2);
        // Coins on their way; the number waits for them.
        EXPECT_GT(Count("FlyingCoin"), 0);
        EXPECT_EQ(Label(), std::to_string(before));
        EXPECT_TRUE(balance->Busy());
        bool between = false;
        // Stops when the pill is idle or after 120 steps, so a count that never ends cannot hang
        // the test. From 20, the label may show 20 to 30, and at least one step must show 21 to
        // 29, which a label that jumps to the end would fail.
        for (int i = 0; i < 120 && balance->Busy(); ++i) {
            driver.Step();
            const int shown = std::stoi(Label());
            EXPECT_GE(shown, before);
            EXPECT_LE(shown, before + 10);
            between = between || (shown > before && shown < before + 10);
        }
        EXPECT_TRUE(between) << "the number counts up";
        EXPECT_EQ(Label(), Stored());
        driver.StepSeconds(0.5f);
        EXPECT_EQ(Count("FlyingCoin"), 0);
        // GoogleTest sets the fixture up once per test, so the loop renews it for the next scene.
        // The last SetUp is matched by GoogleTest's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(CoinAnswerTest, AHintsCostLeavesThePillAndTheCountEndsAtTheBalance) {
    Open("MainEx");
    // DebitBalance can refuse, and then there would be no cost to show, so the test stops here in
    // that case.
    ASSERT_TRUE(CurrencyController::DebitBalance(3));
    driver.Step(2);
    ASSERT_EQ(Count("SpentCoins"), 1);
    engine::GameObject* spent = engine::GameObject::Find("SpentCoins");
    EXPECT_EQ(spent->GetComponent<engine::Text>()->text, "-3");
    driver.StepSeconds(1.2f);
    EXPECT_EQ(Label(), Stored());
    EXPECT_EQ(Count("SpentCoins"), 0);
}

TEST_F(CoinAnswerTest, CoinsPaidUnderADialogArriveAfterItCloses) {
    Open("Home");
    const std::string before = Label();
    DialogController::instance()->ShowDialog(DialogType::Shop);
    driver.StepSeconds(0.5f);
    // A purchase while the shop's sheet is open.
    CurrencyController::CreditBalance(30);
    // The same wait is enough for the count to finish once the dialog is closed, so an unchanged
    // label here means the pill is holding back, not that it is slow.
    driver.StepSeconds(1.5f);
    EXPECT_EQ(Label(), before);
    EXPECT_EQ(Count("FlyingCoin"), 0);
    DialogController::instance()->CloseCurrentDialog();
    driver.StepSeconds(0.6f);
    // Accepts either sign of the start, coins in flight or a label that has already moved, because
    // 0.6 seconds may fall in either stage.
    EXPECT_GT(Count("FlyingCoin") + (Label() != before), 0) << "the coins come once it closes";
    driver.StepSeconds(1.5f);
    EXPECT_EQ(Label(), Stored());
}

TEST_F(CoinAnswerTest, ChangesDuringACountEndAtTheLastStoredValue) {
    const struct {
        int first;
        int second;
    } cases[] = {{12, -3}, {-4, 25}, {40, 40}, {1, 1}};
    // A rise then a cost, a cost then a rise, two large rises, and two of a single coin, where the
    // label has no number to pass through between.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        Open("Home");
        // Gives the debits something to draw on, and the two seconds let this count finish so that
        // the case's own changes start from a resting pill.
        CurrencyController::CreditBalance(50);
        driver.StepSeconds(2);
        for (int change : {c.first, c.second}) {
            if (change > 0) CurrencyController::CreditBalance(change);
            if (change < 0) {
                ASSERT_TRUE(CurrencyController::DebitBalance(-change));
            }
            // Only five steps pass before the second change, so it arrives while the first is
            // still being shown. For -4 then 25 the label must end 21 above where it began.
            driver.Step(5);
        }
        driver.StepSeconds(2);
        EXPECT_EQ(Label(), Stored());
        EXPECT_FALSE(balance->Busy());
        TearDown();
        SetUp();
    }
}

TEST_F(CoinAnswerTest, ThePlayScreensCoinsOpenTheShopAndTheVideoChipStandsClear) {
    Open("MainEx");
    engine::GameObject* coins = engine::GameObject::Find("TopBar")->FindChild("Coins");
    ASSERT_NE(coins, nullptr);
    Tap(coins);
    driver.StepSeconds(0.5f);
    EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::Shop));
    // The chip's face lies below the pill's.
    engine::GameObject* chip = coins->FindChild("RewardedButton");
    ASSERT_NE(chip, nullptr);
    for (const char* part : {"Countdown", "Content"}) {
        engine::GameObject* face = chip->FindChild(part)->FindChild("Face");
        // Both edges are taken half a height from the node's centre and turned into world
        // coordinates, since the face and the pill have different parents and scales. y grows
        // upwards, so the chip's top must be the smaller value; touching edges fail.
        const float chipTop = face->TransformPoint({0, face->size().y / 2}).y;
        const float pillBottom = coins->TransformPoint({0, -coins->size().y / 2}).y;
        EXPECT_LT(chipTop, pillBottom) << part;
    }
}
