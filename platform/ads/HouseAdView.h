#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "platform/ads/AdStyle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace platform {

// Draws what the advert network shows: the house card full-screen over every scene, with a
// close button (a rewarded card shows its countdown and can be closed early, paying nothing),
// and the banner at the bottom of the screen, in the look the game passes in (SetStyle). The card
// and the banner are drawn on two layers: the card above everything of the game, the banner low
// enough that a game's dialogs can lie over it. It only reads the network's state each frame and
// reports the player's presses back, so the network's logic stays apart from drawing. While a
// card shows it owns the keyboard: the back key closes the card, and no key or typed letter
// reaches the screen beneath. It sits on an object that survives scene loads.
class HouseAdView : public engine::Component {
  public:
    // The sorting layer the adverts are drawn on, above everything of the game.
    static constexpr const char* SORTING_LAYER = "Adverts";
    // The sorting layer of the banner, and its value: a game draws its dialogs on a layer above
    // it (and below SORTING_LAYER's 1000) so that they cover the banner.
    static constexpr const char* BANNER_LAYER = "AdvertBanner";
    static constexpr int BANNER_LAYER_VALUE = 900;

    // Sets the look of cards and banner built from now on (the game calls it as it sets its
    // services up).
    static void SetStyle(const AdStyle& style);
    // The look in use.
    static const AdStyle& Style();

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
    engine::Ref<engine::GameObject> bannerRoot_;
    engine::Ref<engine::GameObject> card_;
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Image> ringFill_;
    engine::Ref<engine::Text> ringSeconds_;
    engine::Ref<engine::Text> bannerLine_;
    long shownSerial_ = 0;
    // The canvas size the banner was built for.
    engine::Vec2 bannerCanvas_;
    int keysHook_ = 0;
    static inline engine::Ref<engine::GameObject> closeButton_;
    static inline AdStyle style_;
};

}  // namespace platform
