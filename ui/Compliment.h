#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The praise that pops up after good answers on the play screen: one of seven pictures, shown
// with the animation controller's "show" trigger from its resting state "Idle". A compliment
// asked for while one is still playing is dropped.
class Compliment : public engine::Component {
  public:
    // The pictures, by index into sprites.
    enum class Type {
        Threehit = 0,
        Fourhit = 1,
        GoodJob = 2,
        Great = 3,
        Welldone = 4,
        Excellent = 5,
        Awesome = 6
    };

    // The animation controller (taken from the object when not set).
    engine::Animator* anim = nullptr;
    // The node the picture is drawn in (the picture's copy replaces what it held).
    engine::Ref<engine::GameObject> sRenderer;
    // The pictures, indexed by Type; each builds its drawing under sRenderer.
    std::vector<engine::Template> sprites;

    // Shows a picture when no compliment is playing.
    void Show(Type type);
    // Shows a picture drawn uniformly from sprites when no compliment is playing.
    void ShowRandom();
    // True when the animation rests in "Idle" (a compliment can be shown).
    bool IsAvailable2Show();
    // Shows sprites[index] when no compliment is playing (an index out of range is logged).
    void ShowPicture(int index);

  protected:
    void Awake() override;

  private:
    long shownFrame_ = -1;
};
