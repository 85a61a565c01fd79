#pragma once

#include "engine/core/Ref.h"
#include "ui/YesNoDialog.h"

namespace engine {
class Text;
}

// Asks the player to rate the game; yes opens the store page and remembers the rating.
class RateDialog : public YesNoDialog {
  public:
    // The store's name in the message (may be empty).
    engine::Ref<engine::Text> storeName;
    // A line saying the store's page opens in the web browser, shown only where links do
    // (platform::LinkOpener::OpensInBrowser); may be empty.
    engine::Ref<engine::Text> browserNote;

    // The yes button: the base handling, then GameLinks::RateGame.
    void OnYesClick();
    // The no button: the base handling.
    void OnNoClick();

  protected:
    void Start() override;
};
