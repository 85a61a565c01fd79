#include "ui/Dialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/Resets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/Sound.h"
#include "ui/Timer.h"

namespace {
constexpr const char* IDLE = "Idle";
const engine::Resets::Entry backKeyReset{[] { Dialog::ForgetBackKey(); }};
}

void Dialog::Awake() {
    if (!anim) anim = gameObject()->GetComponent<engine::Animator>();
}

void Dialog::Start() {
    if (completeClosedId_ == 0) {
        completeClosedId_ = onDialogCompleteClosed.Add([this] { OnDialogCompleteClosed(); });
    }
}

void Dialog::OnDestroy() {
    if (completeClosedId_ != 0) onDialogCompleteClosed.Remove(completeClosedId_);
    completeClosedId_ = 0;
}

void Dialog::OnDialogCompleteClosed() {
    if (completeClosedId_ != 0) onDialogCompleteClosed.Remove(completeClosedId_);
    completeClosedId_ = 0;
}

bool Dialog::IsIdle() {
    if (!anim) anim = gameObject()->GetComponent<engine::Animator>();
    info = anim ? anim->CurrentStateName() : std::string();
    return anim && info == IDLE;
}

void Dialog::Show() {
    gameObject()->SetActive(true);
    // A dialog still showing (one that stayed visible beneath another) is not opened twice.
    if (isShowing) return;
    if (!IsIdle()) return;
    isShowing = true;
    anim->SetTrigger("show");
    onDialogOpened.Invoke(this);
}

void Dialog::Hide() {
    // A dialog hidden in the middle of its opening rests again, so that showing it later plays
    // the opening from the start and leaves it closable.
    if (anim && !IsIdle()) {
        anim->ResetTrigger("show");
        anim->Play(IDLE);
    }
    gameObject()->SetActive(false);
    isShowing = false;
}

void Dialog::Close() {
    if (!isShowing) return;
    isShowing = false;
    if (IsIdle() && hidingAnimation > 0) {
        anim->SetTrigger("hide");
        Timer::Schedule(this, hidingAnimation, [this] { FinishClosing(); });
    } else {
        FinishClosing();
    }
    onDialogClosed.Invoke(this);
}

void Dialog::FinishClosing() {
    engine::GameObject::Destroy(gameObject());
    onDialogCompleteClosed.Invoke();
}

void Dialog::PlayButton() {
    if (Sound::instance()) Sound::instance()->PlayButton(Sound::Button::Default);
}

bool Dialog::BackKeyTakenThisFrame() {
    return backKeyFrame_ == engine::Time::frameCount;
}

void Dialog::Update() {
    if (!enableEscape || !engine::Input::BackKeyDown() || BackKeyTakenThisFrame()) return;
    // One press closes one dialog: the one on top when a controller keeps the stack.
    if (topDialog && topDialog() != this) return;
    if (!isShowing) return;
    backKeyFrame_ = engine::Time::frameCount;
    Close();
}
