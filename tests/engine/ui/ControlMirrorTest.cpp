// The canvas's buttons mirrored for a screen reader: which buttons, by what names, kept in step
// with the scene, and a mirrored press reaching the real button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlMirror.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

using engine::Button;
using engine::ControlMirror;
using engine::GameObject;
using engine::Vec2;

namespace {

// A canvas with an icon button, a labelled button and a switch named with its state,
// in one row from left to right.
class ControlMirrorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FocusNavigator::Reset();
        ControlMirror::Reset();
        engine::Camera::SetScreenSize(720, 1280);
        canvas = GameObject::Create("Canvas");
        canvas->SetLocalScale(0.01f);
        canvas->SetSize({720, 1280});
        settings = MakeButton("SettingsButton", {-200, 300}, "");
        play = MakeButton("PlayButton", {0, 300}, "  Play\n");
        music = MakeButton("Music", {200, 300}, "On");
        music->accessibleName = "Music: on";
        ControlMirror::Refresh();
    }
    void TearDown() override {
        engine::FocusNavigator::Reset();
        ControlMirror::Reset();
        EngineTest::TearDown();
    }
    Button* MakeButton(const std::string& name, Vec2 pos, const std::string& label) {
        auto* o = GameObject::Create(name, canvas);
        o->SetLocalPosition(pos);
        o->SetSize({120, 80});
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<Button>();
        b->onClick.Add([this, name] { clicked += name + ";"; });
        if (!label.empty()) {
            auto* t = GameObject::Create("Label", o)->AddComponent<engine::Text>();
            t->text = label;
        }
        return b;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) driver.Step();
    }

    GameObject* canvas = nullptr;
    Button* settings = nullptr;
    Button* play = nullptr;
    Button* music = nullptr;
    std::string clicked;
};

TEST(ControlMirrorWords, ObjectNamesReadAsWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"SettingsButton", "Settings"},     {"MusicVolumeUp", "Music volume up"},
        {"Button", "Button"},               {"OKButton", "OK"},
        {"reminder_hour-up", "reminder hour up"}, {"NextPageButton", "Next page"},
    };
    for (const auto& [name, words] : cases) EXPECT_EQ(ControlMirror::Words(name), words) << name;
}

TEST_F(ControlMirrorTest, EachPressableButtonIsNamedInReadingOrder) {
    EXPECT_EQ(ControlMirror::Names(), (std::vector<std::string>{"Settings", "Play", "Music: on"}));
}

TEST_F(ControlMirrorTest, TheMirrorFollowsTheScene) {
    // A name that changes, a button that goes, one out of reach and one that comes.
    music->accessibleName = "Music: off";
    settings->gameObject()->SetActive(false);
    play->interactable = false;
    MakeButton("CloseButton", {0, 0}, "");
    Frames(ControlMirror::PERIOD);
    EXPECT_EQ(ControlMirror::Names(), (std::vector<std::string>{"Music: off", "Close"}));
    // A button covered by another (a dialog's dim overlay) is not mirrored.
    auto* overlay = GameObject::Create("Overlay", canvas);
    overlay->SetSize({720, 1280});
    overlay->AddComponent<engine::Image>()->raycastTarget = true;
    Frames(ControlMirror::PERIOD);
    EXPECT_TRUE(ControlMirror::Names().empty());
}

TEST_F(ControlMirrorTest, AMirroredPressClicksTheRealButtonWhileItCanBePressed) {
    EXPECT_TRUE(ControlMirror::Press(1));
    EXPECT_EQ(clicked, "PlayButton;");
    // The press is followed by a fresh look on the next frame.
    Frames(1);
    // Gone or out of reach since the last look: the press does nothing.
    music->interactable = false;
    EXPECT_FALSE(ControlMirror::Press(2));
    GameObject::Destroy(settings->gameObject());
    Frames(1);
    EXPECT_FALSE(ControlMirror::Press(0));
    EXPECT_FALSE(ControlMirror::Press(3));
    EXPECT_FALSE(ControlMirror::Press(-1));
    EXPECT_EQ(clicked, "PlayButton;");
}

}  // namespace
