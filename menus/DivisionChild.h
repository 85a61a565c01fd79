#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One book button of the division pager. Pressing it offers an interstitial, remembers the page
// and then, by mode, opens the book's chapters, plays a random verse of the book, or starts the
// introduction's verse. Books are never locked.
class DivisionChild : public engine::Component {
  public:
    // The book's name.
    engine::Text* nameText = nullptr;
    // A small label of the book's progress (may be empty).
    engine::Text* progressText = nullptr;
    // Separator lines.
    engine::GameObject* topLine = nullptr;
    engine::GameObject* botLine = nullptr;
    // The background.
    engine::Image* buttonImage = nullptr;
    // The tick of a finished book (may be empty).
    engine::Image* doneIcon = nullptr;
    // The wide gold rim of the book holding the player's place (may be empty).
    engine::GameObject* currentRim = nullptr;
    // The button.
    engine::Button* button = nullptr;
    // The book (-1 until set up).
    int32_t world = -1;

    // Shows the name in upper case and stores the book.
    void Setup(const std::string& name, int32_t world);
    // Shows the bottom separator (the last button of a page).
    void ActivateBottomLine();
    // Sets the background.
    void SetImage(engine::Color sprite);
    // Shows or hides the tick of a finished book.
    void SetDone(bool done);
    // Shows or hides the rim of the book holding the player's place.
    void SetCurrent(bool current);
    // Reacts to a press.
    void OnButtonClick();

  protected:
    void Start() override;
};
