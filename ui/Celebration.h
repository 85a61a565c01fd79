#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

// The flourish of a finishing card, growing with the milestone. Level 1 (a chapter): a halo and
// one burst of sparks. Level 2 (a book): turning rays behind the halo and two bursts. Level 3
// (the whole Bible): more rays, four bursts and confetti falling over the whole card, twice. It
// builds its pieces under its own object when played; the rays turn while it lives.
class Celebration : public engine::Component {
  public:
    // 1 chapter, 2 book, 3 the whole Bible.
    int level = 1;
    // The halo's diameter, and how far the sparks fly from the centre.
    float radius = 130;
    // The area the confetti falls over (the card's size).
    engine::Vec2 area{600, 900};
    // The gold of the halo, rays and sparks, and the confetti's colours.
    engine::Color gold;
    engine::Color light;
    std::vector<engine::Color> confetti;
    // The node the confetti falls in, drawn over the card's words (unset: this object; its
    // centre is the area's centre).
    engine::Ref<engine::GameObject> confettiLayer;

    // Seconds between two bursts, and a burst's length.
    static constexpr float BURST_GAP = 0.35f;
    static constexpr float BURST_TIME = 0.7f;
    // Seconds a piece of confetti takes to fall through the area.
    static constexpr float FALL_TIME = 2.4f;
    // Degrees a second the rays turn.
    static constexpr float RAY_SPEED = 9;

    // Builds and starts the flourish (once).
    void Play();
    // True once played.
    bool Played() const { return played_; }
    // Rays, bursts and pieces of confetti the flourish made (for tests and screenshots).
    int Rays() const { return rays_; }
    int Bursts() const { return bursts_; }
    int Confetti() const { return confettiPieces_; }

  protected:
    void Update() override;

  private:
    void Burst(float delay, int sparks, float reach);
    void Fall(float delay, int pieces);
    bool played_ = false;
    int rays_ = 0;
    int bursts_ = 0;
    int confettiPieces_ = 0;
    engine::GameObject* rayNode_ = nullptr;
};
