/*
 * Checks the shared scene behaviour of BaseController, ButtonGotoScene and ButtonReplay on small
 * screens built in code. BuildScreen makes each screen from a probe controller, a back button and
 * a dialog layer; the probe writes the state it finds in Next to a static list. The tests compare
 * that list, the entry counters and the active scene after taps and back presses.
 */
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "flow/BaseController.h"
#include "flow/ButtonReplay.h"
#include "menus/ButtonGotoScene.h"
#include "progress/Prefs.h"
#include "scenes/CommonDialogs.h"
#include "scenes/UiFactory.h"
#include "tests/ui/UiFixture.h"
#include "ui/YesNoDialog.h"

namespace {

// A scene controller that records the order of its start work.
class ProbeController : public BaseController {
  public:
    // Static, so it outlives the controllers that scene loads destroy; SetUp has to empty it for
    // each test.
    static inline std::vector<std::string> seen;
    void Next() override {
        // Joins scene, remembered scene, entry count and last world, so "Screen:Home:1:-1" is a
        // first entry with no world visited yet.
        seen.push_back(sceneName + ":" + lastSceneVisited + ":" + std::to_string(numofEnterScene) +
                       ":" + std::to_string(lastWorldVisited));
    }
};

// A screen with a controller and a back button to "Target" answering the back key.
void BuildScreen(const std::string& name) {
    engine::GameObject* ctl = engine::GameObject::Create("Controller");
    // The object stays inactive until sceneName is set, so the controller does not start work
    // under an empty name.
    ctl->SetActive(false);
    auto* probe = ctl->AddComponent<ProbeController>();
    probe->sceneName = name;
    ctl->SetActive(true);
    engine::GameObject* canvas = UiFactory::MakeCanvas();
    engine::Button* back = UiFactory::IconButton(canvas, "Back", "arrow_left", {-280, 560});
    auto* go = back->gameObject()->AddComponent<ButtonGotoScene>();
    go->sceneName = "Target";
    go->useKeyCode = true;
    go->keyCode = engine::Input::Key::Back;
    CommonDialogs::DialogLayer(canvas);
}

}  // namespace

class SceneFlowBasicsTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Cleared before Screen loads, because that load adds the first entry.
        ProbeController::seen.clear();
        engine::Engine::RegisterScene("Target", [] { BuildScreen("Target"); });
        LoadScene("Screen", [] { BuildScreen("Screen"); });
    }
};

TEST_F(SceneFlowBasicsTest, ControllerCountsTheEntryAndReadsTheRememberedStateBeforeNext) {
    ASSERT_EQ(ProbeController::seen, std::vector<std::string>{"Screen:Home:1:-1"});
    Prefs::lastWorldVisited = 7;
    engine::Engine::LoadScene("Screen");
    driver.Step(2);
    EXPECT_EQ(ProbeController::seen.back(), "Screen:Home:2:7");
    EXPECT_EQ(Prefs::GetNumOfEnterScene("Screen"), 2);
}

TEST_F(SceneFlowBasicsTest, GotoButtonLoadsItsSceneAndRemembersIt) {
    Tap(engine::GameObject::Find("Back"));
    driver.Step();
    EXPECT_EQ(engine::Engine::ActiveSceneName(), "Target");
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "Target");
}

TEST_F(SceneFlowBasicsTest, BackKeyLeavesOnlyWhenNoDialogIsOpen) {
    DialogController::instance()->ShowYesNoDialog("Leave", "Really?", nullptr, nullptr,
                                                  DialogShow::STACK);
    Settle();
    // The first back press closes the dialog and must not reach the back button as well; the
    // second one leaves.
    PressBack();
    driver.Step();
    EXPECT_FALSE(DialogController::instance()->IsDialogShowing());
    EXPECT_EQ(engine::Engine::ActiveSceneName(), "Screen");
    PressBack();
    driver.Step();
    EXPECT_EQ(engine::Engine::ActiveSceneName(), "Target");
}

TEST_F(SceneFlowBasicsTest, ReplayAsksFirstThenReloadsTheScene) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Button* button =
        UiFactory::LabelButton(canvas, "Replay", "Replay", {0, -300}, {300, 100});
    // The button was added after the dialog layer and would lie over it. Moving it to an earlier
    // place keeps dialogs on top.
    button->gameObject()->SetSiblingIndex(1);
    button->gameObject()->AddComponent<ButtonReplay>();
    driver.Step();
    Tap(button->gameObject());
    auto* dialog = dynamic_cast<YesNoDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message->GetComponent<engine::Text>()->text,
              "Do you want to replay the game ?");
    Settle();
    Tap(dialog->gameObject()->FindChild("Card/No"));
    driver.Step();
    // Still 1: neither the question nor No entered the scene again.
    EXPECT_EQ(Prefs::GetNumOfEnterScene("Screen"), 1);
    Tap(button->gameObject());
    Settle();
    Tap(DialogController::instance()->current->gameObject()->FindChild("Card/Yes"));
    driver.Step(2);
    EXPECT_EQ(engine::Engine::ActiveSceneName(), "Screen");
    EXPECT_EQ(Prefs::GetNumOfEnterScene("Screen"), 2);
}
