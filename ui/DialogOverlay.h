#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
class DialogController;

// The dim full-screen image behind the dialogs: on from the first dialog shown until the stack
// of the scene's dialog controller is empty again, and off whenever a scene has finished loading.
// While on it is the topmost thing under the dialogs, so it also stops presses from reaching the
// screen behind them.
class DialogOverlay : public engine::Component {
  public:
    // The image, found on the overlay's own object when created.
    engine::Image* overlay = nullptr;
    // Seconds the dimming takes to come in.
    static constexpr float FADE_IN = 0.18f;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void SetOverlay(bool on);

    engine::Ref<DialogController> controller_;
    engine::Event<>::Id openedId_ = 0;
    engine::Event<>::Id closedId_ = 0;
    int sceneLoadedId_ = 0;
    long offFrame_ = -1;
};
