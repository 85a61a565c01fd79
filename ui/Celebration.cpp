/*
 * Builds a short animated flourish out of temporary image nodes, each driven by its own tween.
 * Play reads the public settings once, so they must be set before it; it builds the rays and halo,
 * then has Burst and Fall create their pieces at once, transparent and with staggered delays.
 * Sparks and confetti destroy themselves when their tweens complete, while the halo and rays stay.
 * Update only turns the ray node.
 */
#include "ui/Celebration.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float TAU = 6.2831853f;

engine::Image* Piece(GameObject* parent, const char* name, Vec2 size, engine::Color color,
                     engine::Image::Shape shape) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->SetSize(size);
    auto* image = obj->AddComponent<engine::Image>();
    image->shape = shape;
    image->color = color;
    // The pieces are decoration lying over other content, so they must not catch its touches.
    image->raycastTarget = false;
    return image;
}

// A fixed scatter in [0, 1) for piece i and a salt (a hash, so two salts do not line up), the
// same every showing.
float Spread(int i, float salt) {
    const float v = std::sin(static_cast<float>(i) * 12.9898f + salt * 78.233f) * 43758.5453f;
    // Subtracting the floor keeps negative values in range too: -3.2 becomes -3.2 + 4 = 0.8.
    return v - std::floor(v);
}

}  // namespace

void Celebration::Play() {
    if (played_) return;
    played_ = true;
    GameObject* root = gameObject();
    // Rays first, so they lie behind the halo and the sparks.
    if (level >= 2) {
        // Below level 2 this pointer stays null, which Update checks for.
        rayNode_ = GameObject::Create("Rays", root);
        rayNode_->SetSize({radius * 4, radius * 4});
        rays_ = level >= 3 ? 24 : 12;
        const float length = radius * (level >= 3 ? 1.35f : 1.1f);
        for (int i = 0; i < rays_; ++i) {
            GameObject* arm = GameObject::Create("Ray", rayNode_);
            // The arm is turned and the beam only shifted along it, so each beam points outwards.
            // With 12 rays the arms stand 30 degrees apart, with 24 they stand 15 apart.
            arm->SetLocalRotation(360.0f * static_cast<float>(i) / static_cast<float>(rays_));
            engine::Image* ray =
                Piece(arm, "Beam", {i % 2 == 0 ? 14.0f : 8.0f, length}, light.WithAlpha(level >= 3 ? 0.45f : 0.4f),
                      engine::Image::Shape::RoundedRectangle);
            ray->cornerRadius = 4;
            // Puts the inner end a quarter radius from the centre: at radius 130 and level 2 the
            // length is 143, the middle lies at 104, and the beam runs from 32.5 to 175.5.
            ray->gameObject()->SetLocalPosition({0, length / 2 + radius * 0.25f});
        }
        rayNode_->SetAlpha(0);
        engine::Tween::AlphaTo(rayNode_, 1, 0.5f);
    }
    // The halo round the emblem: a soft disc and a gold ring that swells in.
    GameObject* halo = GameObject::Create("Halo", root);
    halo->SetSize({radius * 2, radius * 2});
    Piece(halo, "Glow", {radius * 2.2f, radius * 2.2f}, light.WithAlpha(0.35f),
          engine::Image::Shape::Circle);
    engine::Image* ring =
        Piece(halo, "Ring", {radius * 2, radius * 2}, gold, engine::Image::Shape::Ring);
    ring->ringThickness = 5;
    halo->SetLocalScale({0.6f, 0.6f});
    engine::Tween::ScaleTo(halo, {1, 1}, 0.45f).SetEase(engine::Ease::OutBack);

    const int waves = level >= 3 ? 4 : level;
    for (int w = 0; w < waves; ++w) {
        // Levels 1, 2 and 3 give 20, 28 and 36 sparks a burst. The gap is half a burst's length,
        // so the next burst starts while the last is still flying, and each reaches a quarter
        // radius further.
        Burst(BURST_GAP * static_cast<float>(w), 12 + 8 * level, radius * (1.3f + 0.25f * w));
    }
    if (level >= 3) {
        Fall(0.2f, 60);
        // Starts at 1.64 seconds, before the first shower has landed, so the two overlap.
        Fall(0.2f + FALL_TIME * 0.6f, 60);
    }
}

void Celebration::Burst(float delay, int sparks, float reach) {
    // Counted first because the count also seeds the angle below, which turns each burst by its
    // own share of up to half a spark's spacing while its sparks stay evenly spread.
    ++bursts_;
    GameObject* root = gameObject();
    for (int i = 0; i < sparks; ++i) {
        const float angle = TAU * (static_cast<float>(i) + 0.5f * Spread(bursts_, 0.3f)) /
                            static_cast<float>(sparks);
        const bool small = i % 2 == 1;
        const float size = small ? 10.0f : 18.0f;
        const float far = reach * (small ? 0.8f : 1.0f);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        GameObject* spark = GameObject::Create("Spark", root);
        spark->SetSize({size, size});
        spark->SetAlpha(0);
        auto* dot = spark->AddComponent<engine::Image>();
        dot->shape = i % 3 == 0 ? engine::Image::Shape::Sprite : engine::Image::Shape::Circle;
        dot->sprite = "sparkle";
        dot->color = i % 3 == 0 ? light : gold;
        dot->raycastTarget = false;
        if (i % 3 == 0) spark->SetSize({size * 1.8f, size * 1.8f});
        // Sparks start inside the ring and travel far beyond that point: at radius 130 a large
        // spark of the first burst goes from 78 to 78 + 169 = 247.
        const Vec2 from = direction * (radius * 0.6f);
        engine::Tween::Value(spark, 0, 1, BURST_TIME,
                             [spark, from, direction, far](float t) {
                                 spark->SetLocalPosition(from + direction * (far * t));
                                 spark->SetAlpha(1 - t * t);
                             })
            .SetDelay(delay)
            .OnComplete([spark] { GameObject::Destroy(spark); });
    }
}

void Celebration::Fall(float delay, int pieces) {
    GameObject* root = confettiLayer ? confettiLayer.Get() : gameObject();
    // Pieces start 40 above the area and, with the span of its height plus 80, end 40 below it:
    // for a height of 900, from 490 to -490.
    const float top = area.y / 2 + 40;
    for (int i = 0; i < pieces; ++i) {
        const float x = (Spread(i, 0.17f) - 0.5f) * area.x;
        const float lateDelay = delay + Spread(i, 0.71f) * 0.9f;
        const engine::Color color =
            confetti.empty() ? gold : confetti[static_cast<size_t>(i) % confetti.size()];
        engine::Image* bit = Piece(root, "Confetti", {12, i % 2 == 0 ? 22.0f : 14.0f}, color,
                                   engine::Image::Shape::Rectangle);
        GameObject* obj = bit->gameObject();
        obj->SetAlpha(0);
        ++confettiPieces_;
        const float sway = 20 + 30 * Spread(i, 0.43f);
        const float spin = (i % 2 == 0 ? 1.0f : -1.0f) * (200 + 260 * Spread(i, 0.9f));
        // Between 0.8 and 1.2 times FALL_TIME, so 1.92 to 2.88 seconds, which keeps the pieces
        // from falling in step.
        const float fall = FALL_TIME * (0.8f + 0.4f * Spread(i, 0.55f));
        const float span = area.y + 80;
        engine::Tween::Value(obj, 0, 1, fall,
                             [obj, x, top, sway, spin, span](float t) {
                                 obj->SetLocalPosition(
                                     {x + sway * std::sin(t * TAU * 1.5f), top - t * span});
                                 obj->SetLocalRotation(spin * t);
                                 // Opaque for the first 85 percent of the fall, then fading
                                 // evenly: at t = 0.925 the alpha is 0.075 / 0.15 = 0.5.
                                 obj->SetAlpha(t < 0.85f ? 1 : (1 - t) / 0.15f);
                             })
            .SetDelay(lateDelay)
            .SetEase(engine::Ease::Linear)
            .OnComplete([obj] { GameObject::Destroy(obj); });
    }
}

void Celebration::Update() {
    if (rayNode_) {
        // Scaled by the frame time, so the speed does not depend on the frame rate; at 9 degrees a
        // second a full turn takes 40 seconds.
        rayNode_->SetLocalRotation(rayNode_->localRotation() + RAY_SPEED * engine::Time::deltaTime);
    }
}
