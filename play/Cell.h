#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One letter cell of an answer row. Its letter stays hidden until revealed: by the flight of the
// letter from the word preview into the cell (a solved word), or by a pop in place (a hint). The
// cell whose flight ends the word reports the word complete to the play controller.
class Cell : public engine::Component {
  public:
    // Seconds of the flight from the preview.
    static constexpr float FLY_TIME = 0.2f;
    // Seconds of each half of the pop.
    static constexpr float POP_TIME = 0.15f;
    // Scale of the pop relative to the resting scale.
    static constexpr float POP_SCALE = 1.3f;
    // Sideways shift of the flight's middle point (negative: to the right of travel).
    static constexpr float FLY_SHIFT = -0.3f;

    // The label that shows the letter once revealed.
    engine::Ref<engine::Text> letterText;
    // The normal background.
    engine::Ref<engine::GameObject> bg;
    // The highlight overlay.
    engine::Ref<engine::GameObject> shine;
    // The highlight background.
    engine::Ref<engine::GameObject> highlight;
    // The fill of a cell of a found word, over the others (may be empty).
    engine::Ref<engine::GameObject> found;
    // The cell's letter (one character) or empty.
    std::string letter;
    // The letter is revealed.
    bool isShown = false;
    // This cell's reveal ends the word.
    bool isLast = false;
    // The cell belongs to a found word: it takes the found fill once its letter is in.
    bool inFoundWord = false;
    // Raised when the last cell of a revealed word has landed (the play controller moves on).
    static inline engine::Event<> onWordRevealed;
    // The label's resting scale, set by the row when it is first built; every animation ends there.
    engine::Vec2 originLetterScale{1, 1};

    // Flies the letter from the preview into the cell, then pops it.
    void Animate();
    // Reveals the letter in place with a pop.
    void ShowHint();
    // Clears the label.
    void HideText();
    // Shows the cell as it rests: the found fill for a cell of a found word whose letter is in,
    // and the row mark only under a cell still waiting for its letter.
    void ShowState();
    // The flight has landed: back under the cell, then the first half of the pop.
    void OnMoveToComplete();
    // The pop's second half; the last cell of a word reports the word complete.
    void OnScaleUpComplete();
};
