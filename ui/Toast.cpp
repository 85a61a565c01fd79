#include "ui/Toast.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "ui/Timer.h"

namespace {
// Padding of the bubble around the label, in canvas pixels.
constexpr float PAD_X = 30;
constexpr float PAD_Y = 28;
// Seconds the bubble takes to hide before the next message.
constexpr float HIDE_TIME = 1.0f;
// Widest text line before a message wraps, in canvas pixels.
constexpr float MAX_TEXT_WIDTH = 600;

// Gives a node a size, through its rectangle layout when it has one.
void Fit(engine::GameObject* node, engine::Vec2 size) {
    if (auto* layout = node->GetComponent<engine::RectLayout>()) {
        layout->SetSize(size);
    } else {
        node->SetSize(size);
    }
}
}  // namespace

void Toast::Awake() {
    MakeCurrent(this);
    ShowChildren(false);
}

void Toast::OnDestroy() {
    ForgetCurrent(this);
}

engine::Animator* Toast::Anim() {
    return gameObject()->GetComponent<engine::Animator>();
}

void Toast::ShowMessage(const std::string& msg, float time) {
    queue.push_back({msg, time});
    ShowOldest();
}

void Toast::ShowOldest() {
    if (queue.empty() || isShowing) return;
    AToast next = queue.front();
    queue.pop_front();
    SetMessage(next.msg);
    ShowChildren(true);
    if (auto* a = Anim()) a->SetBool("show", true);
    isShowing = true;
    Timer::Schedule(this, next.time, [this] { Hide(); });
}

void Toast::SetMessage(const std::string& msg) {
    engine::GameObject* label = messageTransform.Get();
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (text) text->text = msg;
    // The label measures itself first; the bubble then fits around it.
    Timer::Schedule(this, 0.1f, [this] {
        engine::GameObject* measured = messageTransform.Get();
        engine::GameObject* bubble = backgroundTransform.Get();
        auto* measuredText = measured ? measured->GetComponent<engine::Text>() : nullptr;
        if (!measuredText || !bubble) return;
        // A long message wraps inside the widest bubble the screen allows.
        float width = std::min(measuredText->PreferredWidth(), MAX_TEXT_WIDTH);
        measured->SetSize({width, measured->size().y});
        Fit(measured, {width, measuredText->PreferredHeight()});
        Fit(bubble, {width + PAD_X, measuredText->PreferredHeight() + PAD_Y});
    });
}

void Toast::Hide() {
    if (auto* a = Anim()) a->SetBool("show", false);
    Timer::Schedule(this, HIDE_TIME, [this] {
        ShowChildren(false);
        isShowing = false;
        ShowOldest();
    });
}

void Toast::ShowChildren(bool show) {
    engine::GameObject* obj = gameObject();
    for (int i = 0; i < obj->childCount(); ++i) obj->GetChild(i)->SetActive(show);
}
