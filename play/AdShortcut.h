#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

// The shared templates of the play screen (and of the verse buttons), set by the scene: the
// letter label, the answer cell and row, the flying coin, the verse button, and the node under
// which words and letters fly. Its own operation, showad, shows an interstitial advert through
// the hook the advert service installs.
class AdShortcut : public engine::Component, public engine::Current<AdShortcut> {
  public:
    // Shows an interstitial advert; installed by the advert service (empty until then).
    static inline std::function<void()> showInterstitial;

    // A text label: the wheel's letters and the flying extra words.
    engine::Template letter;
    // An answer cell.
    engine::Template cell;
    // An answer row.
    engine::Template lineWord;
    // A flying coin of the extra-word bonus.
    engine::Template rubyFly;
    // A verse button of the level selection.
    engine::Template levelButton;
    // The node under which words and letters fly (the fly layer).
    engine::Ref<engine::GameObject> textFlyTransform;

    // Shows an interstitial advert, when the advert service is there.
    void showad();

  protected:
    // Publishes the instance.
    void Awake() override;
    // Withdraws the instance.
    void OnDestroy() override;
};
