#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Tells the player where a long verse stands: "2 of 5" for the second of five batches (nothing
// for a verse of one batch), and brings each later batch in softly (the rows fade in as they
// settle) instead of a hard cut.
class BatchIndicator : public engine::Component {
  public:
    // The label.
    engine::Ref<engine::Text> label;
    // The rows' container that eases in with each later batch.
    engine::Ref<engine::GameObject> rows;
    // Seconds the rows take to come in.
    static constexpr float ENTER_TIME = 0.3f;
    // How far below their place the rows start, in canvas pixels.
    static constexpr float ENTER_RISE = 18;

    // The label for batch `index` (1-based) of `count`.
    static std::string Label(int index, int count);
    // Shows batch `index` of `count`; a batch after the first eases in.
    void Show(int index, int count);

  protected:
    void Start() override;

  private:
    engine::Vec2 restPosition_;
    bool restKnown_ = false;
};
