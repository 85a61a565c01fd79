#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// Short messages in a bubble, one at a time, in the order asked for. Each message stays for its
// own time, then the bubble fades out over one second before the next one comes. The toast's
// animation controller has the bool "show"; its direct children (the bubble) are shown only while
// a message is up.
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

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowOldest();
    void SetMessage(const std::string& msg);
    void Hide();
    void ShowChildren(bool show);
    engine::Animator* Anim();
};
