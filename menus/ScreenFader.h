#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Event.h"

namespace engine {
class Animator;
class HeldFrame;
class Image;
}  // namespace engine

// The dissolve between scenes. Its animation controller brings its group up on the trigger
// "fade_out" (resting in "ScreenFader_Out" once up, "dark" below) and down on "fade_in". Going
// out, the overlay (a light veil of the page, as the game builds it) comes over the old screen;
// coming in, the veil gives way to the held frame, the old screen's last picture, which fades
// out over the new scene: a crossfade. The overlay image is enabled from the start of the fade
// out to the end of the fade in, so nothing can be pressed mid-fade. The fader is one of the
// objects that live across loads: it sees each new scene arrive and, when the screen is dark,
// fades back in. A later copy brought by another scene destroys itself.
class ScreenFader : public engine::Component, public engine::Current<ScreenFader> {
  public:
    // Seconds a fade takes.
    static constexpr float DURATION = 0.37f;
    // Name of the faded-out animation state.
    static constexpr const char* OUT_STATE = "ScreenFader_Out";
    // Opacity of the page veil over the old screen once faded out.
    static constexpr float VEIL = 0.3f;

    // The animation controller (the object's own when not set).
    engine::Animator* animator = nullptr;
    // The full-screen overlay: the veil, and what takes the presses while the screen changes.
    engine::Image* overlay = nullptr;
    // The picture of the old screen dissolving over the new one (none: the veil just lifts).
    engine::HeldFrame* held = nullptr;

    // Veils the screen; after DURATION seconds calls onComplete (may be empty).
    void FadeOut(std::function<void()> onComplete);
    // Holds the picture on screen now and dissolves it over what is drawn from then on; after
    // DURATION seconds hides the overlay and the held picture, then calls onComplete.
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
    engine::Color veil_;
    bool dark_ = false;
    bool loading_ = false;
};
