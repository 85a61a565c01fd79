#include "ui/DialogOverlay.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/DialogController.h"

void DialogOverlay::Awake() {
    overlay = gameObject()->GetComponent<engine::Image>();
    if (!overlay) engine::Log::Error("DialogOverlay: no image on \"" + gameObject()->name() + "\"");
    SetOverlay(false);
}

void DialogOverlay::Start() {
    DialogController* dc = DialogController::instance();
    if (!dc) {
        engine::Log::Warning("DialogOverlay: the scene has no dialog controller");
        return;
    }
    controller_ = dc;
    openedId_ = dc->onDialogsOpened.Add([this] { SetOverlay(true); });
    closedId_ = dc->onDialogsClosed.Add([this] { SetOverlay(false); });
    // A dialog shown while the scene was being built is covered too.
    SetOverlay(dc->IsDialogShowing());
}

void DialogOverlay::OnEnable() {
    sceneLoadedId_ =
        engine::Engine::SceneLoaded().Add([this](const std::string&) { SetOverlay(false); });
}

void DialogOverlay::OnDisable() {
    engine::Engine::SceneLoaded().Remove(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

void DialogOverlay::OnDestroy() {
    if (DialogController* dc = controller_.Get()) {
        dc->onDialogsOpened.Remove(openedId_);
        dc->onDialogsClosed.Remove(closedId_);
    }
}

void DialogOverlay::SetOverlay(bool on) {
    if (!overlay) return;
    bool was = overlay->enabled();
    overlay->SetEnabled(on);
    if (!on && was) offFrame_ = engine::Time::frameCount;
    // Switched off and on again within a frame (one dialog replacing another): no new fade.
    if (on && !was && offFrame_ != engine::Time::frameCount) {
        // The dimming comes in quickly rather than at a blink.
        gameObject()->SetAlpha(0);
        engine::Tween::AlphaTo(gameObject(), 1, FADE_IN).SetIgnoreTimeScale();
    }
}
