#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

#include "engine/core/Ref.h"

class Compliment;
class LineWordEx;

namespace engine {
class GameObject;
}  // namespace engine

// The moment of success at the end of a verse: the letters of the last rows turn gold one after
// another in reading order, then a short burst of gold sparks spreads from the rows. It plays in
// the pause the play controller already leaves between the last found word and the preview, on
// gold copies laid over the cells, so the rows are still cleared when the batching clears them.
// Its node sits above the rows and covers them; each tween draws only while it runs. When the
// verse end brings no compliment of the play screen, a word of praise of its own follows the
// sweep, placed clear of the rows.
class VerseEndFlourish : public engine::Component {
  public:
    // Seconds from the first cell's turn to gold to the last cell's.
    static constexpr float SWEEP_TIME = 0.36f;
    // Seconds of one cell's turn to gold (a fade in with a small pop).
    static constexpr float TURN_TIME = 0.16f;
    // Seconds of the burst after the sweep.
    static constexpr float BURST_TIME = 0.34f;
    // Sparks in the burst.
    static constexpr int SPARKS = 16;
    // Canvas pixels the sparks travel beyond the rows' half width.
    static constexpr float BURST_REACH = 70;

    // The gold of a turned cell.
    engine::Color cellColor;
    // The letters on a turned cell.
    engine::Color letterColor;
    // The sparks of the burst.
    engine::Color sparkColor;
    // The play screen's compliment: while it shows, the verse end needs no praise of its own.
    engine::Ref<Compliment> compliment;
    // The verse end's own word of praise (may be empty).
    engine::Ref<Compliment> praise;

    // Seconds from Play to the end of the burst.
    static constexpr float Duration() { return SWEEP_TIME + TURN_TIME + BURST_TIME; }
    // Turns the shown cells of these rows gold in sequence, then bursts; once per verse.
    void Play(const std::vector<LineWordEx*>& rows);
    // True once Play has started the flourish.
    bool Played() const { return played_; }
    // True once the flourish has shown its own praise.
    bool Praised() const { return praised_; }
    // The gold copies laid over the cells, in the order they turn.
    const std::vector<engine::GameObject*>& Tiles() const { return tiles_; }

  private:
    // Sparks from the rows' centre, started once the sweep has turned the last cell.
    void Burst(engine::Vec2 centre, float halfWidth);
    // After the sweep: our praise, unless the screen's compliment is already showing.
    void Praise();
    bool played_ = false;
    bool praised_ = false;
    std::vector<engine::GameObject*> tiles_;
};
