#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/DialogType.h"

namespace engine {
class Animator;
}

// The base of every modal window: a component on the root of a copy of a dialog template. The
// root also carries an animation controller resting in "Idle" with the triggers "show" (opening)
// and "hide" (closing). A dialog is made unshown by DialogController::GetDialog, shown with its
// opening animation, and closed with its closing animation, after which its object is destroyed.
// Under the stacking policy it can be hidden at once and shown again later.
class Dialog : public engine::Component {
  public:
    // The animation controller; taken from the dialog's object when not set.
    engine::Animator* anim = nullptr;
    // Length in seconds of the closing animation ("hide"); 0 when the template has none.
    float hidingAnimation = 0;
    // The object whose text label shows the title (may be empty).
    engine::Ref<engine::GameObject> title;
    // The object whose text label shows the message (may be empty).
    engine::Ref<engine::GameObject> message;
    // Raised with the dialog when its opening animation starts.
    engine::Event<Dialog*> onDialogOpened;
    // Raised with the dialog when its closing starts.
    engine::Event<Dialog*> onDialogClosed;
    // Raised after any dialog has finished closing (its object is gone at the end of the frame).
    static inline engine::Event<> onDialogCompleteClosed;
    // The kind of dialog; set from the template index when the copy is made.
    DialogType dialogType = DialogType::PromoteQuit;
    // Whether the back key closes this dialog.
    bool enableEscape = true;
    // The animation state last read by IsIdle.
    std::string info;
    // True while shown and not closing.
    bool isShowing = false;

    // Activates the dialog and, when its animation rests in "Idle", starts the opening.
    virtual void Show();
    // Starts closing: raises onDialogClosed at once, runs the closing animation, then destroys
    // the dialog. Does nothing when the dialog is not showing.
    virtual void Close();
    // Deactivates the dialog at once, without events (it stays alive to be shown again).
    void Hide();
    // True when the animation controller's current state is "Idle".
    bool IsIdle();
    // True while shown and not closing.
    bool IsShowing() const { return isShowing; }
    // Plays the default button sound.
    void PlayButton();
    // Reaction to the end of any dialog's closing; the base removes its own subscription.
    virtual void OnDialogCompleteClosed();

    // True when a dialog took the back key in the current frame (screens then leave it alone).
    static bool BackKeyTakenThisFrame();
    // Forgets which frame the back key was taken in (a new scene's controller calls it).
    static void ForgetBackKey() { backKeyFrame_ = -1; }
    // The dialog on top of the living dialog controller's stack, which alone answers the back
    // key; the controller sets it while it lives. Unset, every showing dialog answers the key.
    static inline std::function<const Dialog*()> topDialog;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void FinishClosing();

    engine::Event<>::Id completeClosedId_ = 0;
    static inline long backKeyFrame_ = -1;
};
