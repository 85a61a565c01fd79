#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Shows the coin balance on its object's text label and answers every change of it where the
// player sees it. A rise of more than one coin sends coins flying from their source to the label
// and counts the number up as they land; a fall shows the amount ("-3") leaving the label while
// the number counts down; a single coin (the extra-word bonus lands coin by coin) shows at once.
// A label under the screen's dialogs waits while one is open, so a purchase or a reward arrives
// after the card closes, in view. Whatever happens on the way, the count ends at the stored
// balance.
class CurrencyBallance : public engine::Component {
  public:
    // Seconds a flying coin takes from its source to the label, and between two coins.
    static constexpr float FLIGHT_TIME = 0.55f;
    static constexpr float COIN_GAP = 0.06f;
    // Seconds of a count down, and of the count up after the first coin lands.
    static constexpr float COUNT_TIME = 0.45f;
    // Most coins sent for one rise.
    static constexpr int MAX_COINS = 10;
    // Seconds the spent amount takes to leave the label.
    static constexpr float SPENT_TIME = 0.9f;

    // False for a label on a dialog card, which counts while its dialog is open.
    bool waitForDialogs = true;
    // Where the coins of a rise start (its object's centre); unset, the canvas's centre.
    engine::Ref<engine::GameObject> source;
    // The node the flying coins and the spent amount are made under (drawn over the label);
    // unset, the label's top ancestor.
    engine::Ref<engine::GameObject> flyLayer;

    // The value on the label.
    int32_t Shown() const { return shown_; }
    // True while a count or a coin's flight is under way.
    bool Busy() const { return counting_; }
    // Starts the label at a value and counts from there to the stored balance (a card showing
    // a payment arrive).
    void ShowFrom(int32_t value);

  protected:
    // Shows the balance and starts following its changes.
    void Start() override;
    // Counts toward the stored balance.
    void Update() override;
    // Stops following.
    void OnDestroy() override;

  private:
    void Begin(int32_t stored);
    void Fly(int32_t coins);
    void ShowSpent(int32_t amount);
    void Refresh();
    engine::GameObject* Layer();
    engine::Text* Label();

    engine::Event<>::Id subscription = 0;
    int32_t shown_ = 0;
    int32_t from_ = 0;
    int32_t goal_ = 0;
    float t_ = 0;
    float countTime_ = COUNT_TIME;
    bool counting_ = false;
    bool started_ = false;
};
