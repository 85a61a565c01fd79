#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace platform {

// Draws what the advert network shows: the house card full-screen over every scene, with a
// close button (a rewarded card shows its countdown and can be closed early, paying nothing),
// and the banner at the bottom of the screen. It only reads the network's state each frame and
// reports the player's presses back, so the network's logic stays apart from drawing. While a
// card shows it owns the keyboard: the back key closes the card, and no key or typed letter
// reaches the screen beneath. It sits on an object that survives scene loads.
class HouseAdView : public engine::Component {
  public:
    // The sorting layer the adverts are drawn on, above everything of the game.
    static constexpr const char* SORTING_LAYER = "Adverts";

    // The close button of the card on screen, or null when no card is drawn (bots press it as a
    // player would).
    static engine::GameObject* CloseButton();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    void BuildCard();
    void BuildBanner();
    void RefreshCountdown();
    void TakeKeys();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> card_;
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::Text> countdown_;
    long shownSerial_ = 0;
    int keysHook_ = 0;
    static inline engine::Ref<engine::GameObject> closeButton_;
};

}  // namespace platform
