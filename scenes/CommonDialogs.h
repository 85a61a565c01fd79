#pragma once

#include "engine/core/Template.h"
#include "platform/ads/HouseAdView.h"

namespace engine {
class GameObject;
}
class DialogController;
class MeaningDialog;

// The dialog templates every screen shares, in the game's look. Register puts them into a
// dialog controller's table; features with dialogs of their own register theirs the same way
// (DialogController::SetTemplate).
class CommonDialogs {
  public:
    // The yes/no question: a title, a message of up to three lines, "Yes" and "No".
    static engine::Template YesNo();
    // The meaning card: the word as its title, the headword line, the meaning, the original
    // word of the verse with its line, and "Close".
    static engine::Template Meaning();
    // Lays a filled meaning card out: its texts stacked as tall as they wrap, the card as tall
    // as they need (MEANING_CARD_HEIGHT at least).
    static void ArrangeMeaningCard(MeaningDialog& dialog);
    // The meaning card's designed (and lowest) height.
    static constexpr float MEANING_CARD_HEIGHT = 720;
    // Registers every shared template on the controller.
    static void Register(DialogController* controller);
    // The settings card: switches, volumes, verse text size and the way to the credits.
    static engine::Template Settings();
    // The credits card: every work the game is built from under its own heading, scrolling.
    static engine::Template CreditsCard();
    // The sorting layer of the dialog layer: above the advert banner, below the advert card.
    static constexpr const char* DIALOG_LAYER = "Dialogs";
    // Its value.
    static constexpr int DIALOG_LAYER_VALUE = platform::HouseAdView::BANNER_LAYER_VALUE + 50;

    // Adds the dialog layer to a screen: the dim overlay, the dialog controller (with the common
    // dialog templates registered) and the toast, in that order, above what the canvas holds and
    // above the advert banner (drawn on DIALOG_LAYER).
    static DialogController* DialogLayer(engine::GameObject* canvas);
};
