#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "play/CurrencyController.h"
#include "scenes/CommonDialogs.h"
#include "scenes/ServicesSetup.h"
#include "scenes/UiFactory.h"
#include "services/AdsManager.h"
#include "services/Purchaser.h"
#include "tests/services/ServicesFixture.h"
#include "ui/DialogController.h"
#include "ui/Toast.h"

// The services' managers in a surviving bundle, as the game sets them up, and a screen with the
// dialog layer (overlay, dialog controller with every template, toast).
class ServiceSceneFixture : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Purchaser::ResetStore();
        engine::Camera::SetScreenSize(720, 1280);
        engine::GameObject* bundle = engine::GameObject::Create("Bundle");
        bundle->SetActive(false);
        ServicesSetup::AddManagers(bundle);
        bundle->DontDestroyOnLoad();
        bundle->SetActive(true);
        engine::Engine::RegisterScene("Screen", [] {
            engine::GameObject* canvas = UiFactory::MakeCanvas();
            CommonDialogs::DialogLayer(canvas);
        });
        engine::Engine::LoadSceneNow("Screen");
        dc = DialogController::instance();
    }
    void TearDown() override {
        Purchaser::ResetStore();
        ServicesFixture::TearDown();
    }

    // Lets the services start: the store, the advert network and the dependency check.
    void StartServices() {
        driver.StepSeconds(2.0f);
        platform::AnalyticsService::Wait();
    }
    // The toast's text now.
    static std::string ToastText() {
        if (!Toast::instance() || !Toast::instance()->isShowing) return "";
        auto* label = Toast::instance()->messageTransform->GetComponent<engine::Text>();
        return label ? label->text : "";
    }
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
    // The text of a label below an object.
    static std::string TextOf(engine::GameObject* obj) {
        auto* t = obj ? obj->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text : "<none>";
    }

    // True when the advert manager reports a rewarded video.
    static bool AdsManagerAvailable() {
        return AdsManager::instance() && AdsManager::instance()->rewardedVideoAvailability;
    }

    DialogController* dc = nullptr;
};
