#pragma once

#include "engine/core/Component.h"
#include "menus/ContinuePlay.h"

namespace engine {
class Text;
}

// Home's first button: "Play" for a new player (the Introduction's first verse), "Continue" for
// a returning one, with the verse it starts named under it. The target is found once, when the
// screen starts, so the name shown is the verse a tap starts.
class ContinueButton : public engine::Component {
  public:
    // The button's word and the line naming the verse (either may be empty).
    engine::Text* title = nullptr;
    engine::Text* caption = nullptr;

    // Plays the button sound and starts the verse named.
    void OnClick();
    // The verse a tap starts.
    const ContinuePlay::Target& target() const { return target_; }

  protected:
    void Start() override;

  private:
    ContinuePlay::Target target_;
};
