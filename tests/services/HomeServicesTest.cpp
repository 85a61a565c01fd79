/*
 * Enters the real title screen repeatedly and checks which dialog greets the player, what the back
 * key does and where the social button leads. EnterHome loads the scene and waits for its dialogs,
 * and the fixture's clock decides whether a new day has begun. The first entry of a test brings up
 * the daily reward, which the other checks have to get out of the way first.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "flow/DonotDestroyOnLoad.h"
#include "play/CurrencyController.h"
#include "scenes/Home.h"
#include "services/DailyRewardDialog.h"
#include "services/HomeServices.h"
#include "tests/services/ServicesFixture.h"
#include "ui/DialogController.h"

using engine::GameObject;

// The real title screen, with the persistent bundle it brings in.
class HomeServicesTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Fixed before the scene is built, so the button positions used for taps belong to this
        // screen size.
        engine::Camera::SetScreenSize(720, 1280);
        engine::Engine::RegisterScene("Home", &Home::Build);
        engine::Engine::RegisterScene("Other", {});
    }
    // Enters the title screen (again) and lets it settle.
    void EnterHome() {
        engine::Engine::LoadScene("Home");
        driver.Step();
        driver.StepSeconds(1.0f);
    }
    static bool Showing(DialogType type) {
        // Before a scene has created the controller there is none, which counts as nothing
        // showing.
        return DialogController::instance() && DialogController::instance()->IsDialogShowing(type);
    }
};

TEST_F(HomeServicesTest, DailyRewardOpensOncePerDayAndTheRatePromptFromTheFifthEntry) {
    int before = CurrencyController::GetBalance();
    EnterHome();
    ASSERT_TRUE(Showing(DialogType::DailyReward));
    auto* daily = dynamic_cast<DailyRewardDialog*>(DialogController::instance()->current.Get());
    EXPECT_EQ(daily->amountText->text, "10");
    daily->Claim();
    EXPECT_EQ(CurrencyController::GetBalance(), before + 10);
    // The entry that brought the reward counts as the first, so the loop covers 2 to 4 and the
    // next one is the fifth.
    for (int entry = 2; entry <= 4; ++entry) {
        EnterHome();
        EXPECT_FALSE(DialogController::instance()->IsDialogShowing()) << "entry " << entry;
    }
    EnterHome();
    EXPECT_TRUE(Showing(DialogType::RateGame)) << "fifth entry";
    // 86400 s move the clock on by one whole day. The prompt could be due as well, but the reward
    // wins.
    clock += 86400;
    EnterHome();
    EXPECT_TRUE(Showing(DialogType::DailyReward)) << "a new day brings the reward, not the prompt";
}

TEST_F(HomeServicesTest, BackKeyAsksToQuitOnlyWhileNoDialogIsOpen) {
    EnterHome();
    ASSERT_TRUE(Showing(DialogType::DailyReward));
    driver.PressKey(engine::Input::Key::Back);
    driver.Step();
    EXPECT_FALSE(DialogController::instance()->IsDialogShowing()) << "the key closed the reward";
    // Gives the reward time to leave, so the second press meets a screen without a dialog.
    driver.StepSeconds(0.5f);
    driver.PressKey(engine::Input::Key::Back);
    driver.Step();
    EXPECT_TRUE(Showing(DialogType::QuitGame));
}

TEST_F(HomeServicesTest, SocialButtonOpensTheConfiguredPage) {
    EnterHome();
    // The reward opened on entry would lie over the button, so it is closed and given time to go
    // before the tap.
    DialogController::instance()->CloseCurrentDialog();
    driver.StepSeconds(0.5f);
    driver.TapWorld(GameObject::Find("SocialButton")->position());
    EXPECT_EQ(platform::LinkOpener::Opened(),
              std::vector<std::string>{"https://www.facebook.com/velmoragame"});
}
