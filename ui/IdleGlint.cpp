/*
 * Draws a streak of light from overlapping ring arcs and an optional sprite, and moves it along
 * the rim in timed passes. Start builds the parts once, Run keeps the time, and Place turns a
 * share of the pass into angle and opacity. Place tells the parts apart by child order, so the
 * arcs must be created before the sparkle.
 */
#include "ui/IdleGlint.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Image.h"
#include "ui/DialogController.h"

namespace {
constexpr float PI = 3.14159265358979f;
// Opacity of each arc of the streak: where all overlap, at the head, the light is brightest.
constexpr float ARC_ALPHA = 0.4f;
}  // namespace

void IdleGlint::Start() {
    engine::GameObject* streak = engine::GameObject::Create("Glint", gameObject());
    streak->SetSize({diameter, diameter});
    for (float degrees : ARCS) {
        engine::GameObject* arc = engine::GameObject::Create("Arc", streak);
        arc->SetSize({diameter, diameter});
        auto* image = arc->AddComponent<engine::Image>();
        image->shape = engine::Image::Shape::Ring;
        image->ringThickness = thickness;
        // From the right counter-clockwise: turned so it starts at the head and trails behind.
        image->fillMethod = engine::Image::FillMethod::Radial360;
        image->fillOrigin = 1;
        image->fillClockwise = false;
        // The longest arc, 26 degrees, fills 26 / 360 or about 0.07 of the ring.
        image->fillAmount = degrees / 360;
        // With the default color each arc gets 0.9 * 0.4 = 0.36; all four overlap only in the 5
        // degrees next to the head.
        image->color = color.WithAlpha(color.a * ARC_ALPHA);
        image->raycastTarget = false;
    }
    if (!sparkle.empty()) {
        engine::GameObject* star = engine::GameObject::Create("Sparkle", streak);
        star->SetSize({sparkleSize, sparkleSize});
        auto* image = star->AddComponent<engine::Image>();
        image->shape = engine::Image::Shape::Sprite;
        image->sprite = sparkle;
        image->color = color;
        image->raycastTarget = false;
    }
    streak_ = streak;
    // Makes the new parts clear at once, since Run waits before its first pass.
    Place(0);
    StartRoutine(Run());
}

engine::Routine IdleGlint::Run() {
    co_await engine::Routine::Seconds(FIRST_DELAY);
    while (true) {
        // Nothing moves under an open dialog; look again in a while.
        if (DialogController::AnyDialogShowing()) {
            co_await engine::Routine::Seconds(1);
            continue;
        }
        // Dialogs are checked for between passes only, so a pass under way when one opens runs to
        // its end.
        passing_ = true;
        ++passes_;
        const double start = engine::Time::time;
        for (float t = 0; t < 1;) {
            co_await engine::Routine::Seconds(1 / STEPS_PER_SECOND);
            // Progress comes from the clock, not from counting steps, so a late wake-up skips
            // ahead instead of stretching the pass. The cap at 1 makes the last Place leave
            // everything clear and ends the loop.
            t = std::min(1.0f, static_cast<float>((engine::Time::time - start) / PASS_TIME));
            Place(t);
        }
        passing_ = false;
        co_await engine::Routine::Seconds(PERIOD);
    }
}

void IdleGlint::Place(float t) {
    engine::GameObject* streak = streak_.Get();
    if (!streak) return;
    // Brightest half way; clear at both ends.
    const float glow = t <= 0 || t >= 1 ? 0 : std::sin(PI * t);
    // Half way the easing gives 0.5, so the head is at 145 - 105 * 0.5 = 92.5 degrees, close to
    // the top.
    const float head = FROM_DEGREES + (TO_DEGREES - FROM_DEGREES) *
                                          engine::Easing::Apply(engine::Ease::InOutSine, t);
    // The middle of the rim's width: (340 - 6) / 2 = 167 with the defaults.
    const float radius = (diameter - thickness) / 2;
    auto at = [radius](float degrees) {
        const float a = degrees * PI / 180;
        return engine::Vec2{radius * std::cos(a), radius * std::sin(a)};
    };
    for (int i = 0; i < streak->childCount(); ++i) {
        engine::GameObject* part = streak->GetChild(i);
        if (i < static_cast<int>(std::size(ARCS))) {
            part->SetLocalRotation(head);
            part->SetAlpha(glow);
        } else {
            // The sparkle turns and swells at the head with the glow.
            part->SetLocalPosition(at(head));
            part->SetLocalRotation(90 * t);
            part->SetLocalScale(0.3f + 0.7f * glow);
            part->SetAlpha(glow);
        }
    }
}
