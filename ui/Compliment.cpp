/*
 * Puts one praise picture under a holder node and fires the animation that reveals it. Show and
 * ShowRandom both end in ShowPicture, which asks IsAvailable2Show first, so a request made while
 * the animator is away from "Idle" is dropped, not queued.
 */
#include "ui/Compliment.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void Compliment::Awake() {
    if (!anim) anim = gameObject()->GetComponent<engine::Animator>();
}

bool Compliment::IsAvailable2Show() {
    if (!anim) anim = gameObject()->GetComponent<engine::Animator>();
    // The trigger of a compliment asked for this frame is taken only in the next update.
    if (shownFrame_ == engine::Time::frameCount) return false;
    return anim && anim->IsInState("Idle");
}

void Compliment::Show(Type type) {
    ShowPicture(static_cast<int>(type));
}

void Compliment::ShowRandom() {
    if (sprites.empty()) return;
    ShowPicture(engine::Random::Range(0, static_cast<int>(sprites.size())));
}

void Compliment::ShowPicture(int index) {
    if (!IsAvailable2Show()) return;
    if (index < 0 || index >= static_cast<int>(sprites.size()) || !sprites[index]) {
        engine::Log::Error("Compliment: no picture " + std::to_string(index));
        return;
    }
    engine::GameObject* holder = sRenderer.Get();
    if (!holder) holder = gameObject();
    // Walking from the last child down keeps the remaining indices right even if a child leaves
    // the list at once.
    for (int i = holder->childCount() - 1; i >= 0; --i) {
        engine::GameObject::Destroy(holder->GetChild(i));
    }
    sprites[index].Instantiate(holder);
    // Recorded only after a picture is placed, so a bad index does not block another request in
    // this frame.
    shownFrame_ = engine::Time::frameCount;
    anim->SetTrigger("show");
}
