#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progress/SecurePrefs.h"
#include "scenes/CommonDialogs.h"
#include "scenes/FreshStart.h"
#include "scenes/UiFactory.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"

// A headless scene with the dialog layer (overlay, controller with the shared templates, toast)
// over an empty canvas, and two plain dialogs registered for Pause and Shop. Each test starts
// from an empty engine and an empty preference store in a temporary folder.
class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        FreshStart::Reset();
        engine::Log::Clear();
        char pattern[] = "/tmp/velmora-ui-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
    }
    void TearDown() override {
        FreshStart::Reset();
        engine::PrefStore::Instance().Close();
        engine::PrefStore::Instance().DeleteAll();
        std::filesystem::remove_all(dir);
    }

    // Registers and loads a scene built by build, then runs one frame so everything has started.
    void LoadScene(const std::string& name, std::function<void()> build) {
        engine::Engine::RegisterScene(name, std::move(build));
        ASSERT_TRUE(engine::Engine::LoadSceneNow(name));
        driver.Step();
    }

    // The dialog scene described above.
    void LoadDialogScene() {
        LoadScene("Dialogs", [] {
            engine::GameObject* canvas = UiFactory::MakeCanvas();
            UiFactory::Background(canvas);
            DialogController* layer = CommonDialogs::DialogLayer(canvas);
            for (DialogType t : {DialogType::Pause, DialogType::Shop}) {
                layer->SetTemplate(t, engine::Template([](engine::GameObject* parent) {
                                    return UiFactory::DialogCard<Dialog>(parent, "Plain",
                                                                         {560, 400}, "Plain")
                                        ->gameObject();
                                }));
            }
        });
        dc = DialogController::instance();
        ASSERT_NE(dc, nullptr);
    }

    // True while the dim overlay is drawn.
    static bool OverlayOn() {
        engine::GameObject* o = engine::GameObject::Find("DialogOverlay");
        auto* img = o ? o->GetComponent<engine::Image>() : nullptr;
        return img && img->enabled();
    }

    // Runs frames until a dialog's opening has finished (it rests in "Idle" again).
    void Settle() { driver.StepSeconds(0.5f); }

    // Taps the middle of an object through pointer input.
    void Tap(engine::GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        driver.TapWorld(obj->position());
    }

    // Presses the back key and runs a frame.
    void PressBack() {
        driver.PressKey(engine::Input::Key::Back);
        driver.Step();
    }

    engine::HeadlessDriver driver;
    DialogController* dc = nullptr;
    std::filesystem::path dir;
};
