#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Event.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// The full-screen fade between scenes. Its animation controller covers the screen with the
// overlay (the blank page, as the game builds it) on the trigger "fade_out" (resting in
// "ScreenFader_Out" once covered, "dark" below) and uncovers it on "fade_in"; the overlay image is
// enabled while the screen is covered, so nothing can be pressed mid-fade. The
// fader is one of the objects that live across loads: it sees each new scene arrive and, when the
// screen is dark, fades back in. A later copy brought by another scene destroys itself.
class ScreenFader : public engine::Component, public engine::Current<ScreenFader> {
  public:
    // Seconds a fade takes.
    static constexpr float DURATION = 0.37f;
    // Name of the faded-out animation state.
    static constexpr const char* OUT_STATE = "ScreenFader_Out";

    // The animation controller (the object's own when not set).
    engine::Animator* animator = nullptr;
    // The full-screen overlay.
    engine::Image* overlay = nullptr;

    // Darkens the screen; after DURATION seconds calls onComplete (may be empty).
    void FadeOut(std::function<void()> onComplete);
    // Lightens the screen; after DURATION seconds hides the overlay, then calls onComplete.
    void FadeIn(std::function<void()> onComplete);
    // Fades out, then loads the scene by name without a fade. While a faded load is on its way
    // (until the new scene arrives) a second one is ignored, so a key pressed twice during the
    // fade cannot load twice.
    void GotoScene(const std::string& sceneName);
    // Fades out, then loads the scene by build index without a fade (as above).
    void GotoScene(int sceneIndex);
    // True while the screen is dark or darkening.
    bool IsDark() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnSceneLoaded();
    engine::Event<const std::string&>::Id loadedId_ = 0;
    bool dark_ = false;
    bool loading_ = false;
};
