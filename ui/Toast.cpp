#include "ui/Toast.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "ui/DialogOverlay.h"
#include "ui/Timer.h"

namespace {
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
        const float height = measuredText->PreferredHeight() + 2 * PAD_Y;
        Fit(bubble, {width + 2 * PAD_X, height});
        // Round ends as high as the bubble, clear of the first and last letters.
        if (auto* face = bubble->GetComponent<engine::Image>()) face->cornerRadius = height / 2;
        Place();
    });
}

float Toast::FreeBandY(const std::vector<engine::Rect>& obstacles, engine::Vec2 bubble, float x,
                       float preferred, float bottom, float top, float step) {
    auto freeAt = [&](float y) {
        engine::Rect r{{x - bubble.x / 2, y - bubble.y / 2}, {x + bubble.x / 2, y + bubble.y / 2}};
        if (r.min.y < bottom || r.max.y > top) return false;
        for (const engine::Rect& o : obstacles) {
            if (r.min.x < o.max.x && o.min.x < r.max.x && r.min.y < o.max.y && o.min.y < r.max.y) {
                return false;
            }
        }
        return true;
    };
    if (step <= 0) return preferred;
    const int steps = static_cast<int>((top - bottom) / step) + 1;
    for (int k = 0; k <= steps; ++k) {
        // Below first: the toast belongs low on the screen.
        for (float y : {preferred - step * static_cast<float>(k),
                        preferred + step * static_cast<float>(k)}) {
            if (freeAt(y)) return y;
        }
    }
    return preferred;
}

std::vector<engine::Rect> Toast::Obstacles() const {
    std::vector<engine::Graphic*> order = engine::DrawOrder::Collect();
    // What lies under the dim overlay of an open dialog is not in reach: only what is drawn
    // after the topmost overlay counts.
    size_t from = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i]->gameObject()->GetComponent<DialogOverlay>()) from = i + 1;
    }
    std::vector<engine::Rect> out;
    auto add = [&out](const engine::GameObject* o) {
        engine::Vec2 scale = o->lossyScale();
        engine::Vec2 size{o->size().x * std::abs(scale.x), o->size().y * std::abs(scale.y)};
        engine::Vec2 lo = o->position() - engine::Vec2{size.x * o->pivot().x, size.y * o->pivot().y};
        out.push_back({lo, lo + size});
    };
    for (size_t i = from; i < order.size(); ++i) {
        engine::GameObject* o = order[i]->gameObject();
        if (o == gameObject() || o->IsChildOf(gameObject())) continue;
        if (auto* button = o->GetComponentInParent<engine::Button>()) {
            add(button->gameObject());
        } else if (auto* text = dynamic_cast<engine::Text*>(order[i]); text && !text->text.empty()) {
            add(o);
        }
    }
    return out;
}

void Toast::Place() {
    engine::GameObject* bubble = backgroundTransform.Get();
    if (!bubble) return;
    if (!homeKnown_) {
        homeY_ = bubble->localPosition().y;
        homeKnown_ = true;
    }
    engine::Vec2 at = bubble->localPosition();
    bubble->SetLocalPosition({at.x, homeY_});
    // Place in world units: the canvas's bounds, the bubble's world size and position.
    engine::Vec2 scale = bubble->lossyScale();
    engine::Vec2 size{bubble->size().x * scale.x, bubble->size().y * scale.y};
    engine::Vec2 canvas = engine::Camera::CanvasSize() * 0.01f;
    const float margin = 0.4f;  // clear of the page's frame
    engine::Vec2 home = bubble->position();
    float y = FreeBandY(Obstacles(), size, home.x, home.y, -canvas.y / 2 + margin,
                        canvas.y / 2 - margin, 0.2f);
    if (scale.y != 0) bubble->SetLocalPosition({at.x, homeY_ + (y - home.y) / scale.y});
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
