/*
 * Credits one coin per object on landing or destruction, whichever comes first; the delayed
 * destruction after a landing reaches Credit again, and credited_ stops a second coin.
 */
#include "play/RubyFly.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "play/CurrencyController.h"

void RubyFly::OnLanded() {
    engine::Tween::ScaleTo(gameObject(), {0, 0}, SHRINK_TIME);
    engine::GameObject* go = gameObject();
    Invoke("DestroyCoin", DESTROY_DELAY, [go] { engine::GameObject::Destroy(go); });
    Credit();
}

void RubyFly::OnDestroy() {
    Credit();
}

void RubyFly::Credit() {
    if (credited_) return;
    credited_ = true;
    CurrencyController::CreditBalance(1);
    if (onCredited) onCredited();
}
