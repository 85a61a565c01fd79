#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
struct Rect;
struct Vec2;
}  // namespace engine

// Short messages in a bubble, one at a time, in the order asked for. Each message stays for its
// own time, then the bubble fades out over one second before the next one comes. The toast's
// animation controller has the bool "show"; its direct children (the bubble) are shown only while
// a message is up. The bubble keeps its padding round the words and is placed in a free band of
// the screen: at its own height when nothing readable or pressable is there, else at the nearest
// height clear of every text and button on top (over a dialog, those of the dialog).
class Toast : public engine::Component, public engine::Current<Toast> {
  public:
    // One queued message.
    struct AToast {
        // The text.
        std::string msg;
        // Seconds on screen.
        float time = 0;
    };

    // Rectangle node of the bubble.
    engine::Ref<engine::GameObject> backgroundTransform;
    // Rectangle node of the text label.
    engine::Ref<engine::GameObject> messageTransform;
    // True while a message is up (including its hiding second).
    bool isShowing = false;
    // Messages waiting, the oldest first.
    std::deque<AToast> queue;

    // Queues a message shown for time seconds.
    void ShowMessage(const std::string& msg, float time);

    // Padding between the bubble's edge and its words, on each side, in canvas pixels.
    static constexpr float PAD_X = 32;
    static constexpr float PAD_Y = 18;

    // The height nearest to preferred, in steps of step, at which a bubble of the given size
    // centred at x meets none of the obstacles and lies within [bottom, top]; preferred itself
    // when no height is free. All in one space (the toast uses world units).
    static float FreeBandY(const std::vector<engine::Rect>& obstacles, engine::Vec2 bubble,
                           float x, float preferred, float bottom, float top, float step);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowOldest();
    void SetMessage(const std::string& msg);
    void Hide();
    void ShowChildren(bool show);
    void Place();
    std::vector<engine::Rect> Obstacles() const;
    engine::Animator* Anim();

    // The bubble's own height in its parent, as built.
    float homeY_ = 0;
    bool homeKnown_ = false;
};
