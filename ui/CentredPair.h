#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Keeps a picture and a label beside it (a coin and its amount) centred together on their
// parent's centre line, however wide the label's text is: a reward's "10" and "1000" both sit
// in the middle of the card. The label is left aligned in its box; the pair moves as its text
// changes.
class CentredPair : public engine::Component {
  public:
    // Canvas pixels between the picture and the text.
    static constexpr float GAP = 18;
    // The picture on the left and the label on the right (set in the scene).
    engine::Ref<engine::GameObject> picture;
    engine::Ref<engine::Text> label;

    // Places the pair for the label's text now.
    void Centre();

  protected:
    // Follows the label's text.
    void Update() override;
};
