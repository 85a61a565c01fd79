#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "ui/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ExtraProgress;

// The bonus dialog of the extra words: the bar and count toward the bonus, and the claim button
// once the target is reached. A claim pays 2 coins per 5 words of the target (2 at 5, 4 at 10),
// keeps the excess, and sends the coins flying along an arc to the balance one by one, above
// the overlay, while the balance (lifted above the overlay too) counts up as each lands; the first
// claim after 11 extra words raises the target from 5 to 10 for good.
class ExtraWordDialog : public Dialog {
  public:
    // Sideways shift of the coins' path (negative: to the right of travel).
    static constexpr float COIN_SHIFT = -0.4f;
    // Speed of a coin in world units per second.
    static constexpr float COIN_SPEED = 30;
    // Seconds between two coins.
    static constexpr float COIN_INTERVAL = 0.1f;

    // Where the coins start (the claim button).
    engine::Ref<engine::GameObject> claimTr;
    // The bar.
    engine::Ref<ExtraProgress> extraProgress;
    // The claim button, shown while a bonus is due.
    engine::Ref<engine::GameObject> claimButton;
    // The claim button's label: it names what a claim pays ("Claim 2 coins").
    engine::Ref<engine::Text> claimLabel;
    // The coins a claim at a target pays: 2 per 5 words of the target.
    static int32_t ClaimAmount(int32_t target) { return 2 * (target / 5); }
    // The count, as "current/target".
    engine::Ref<engine::Text> progressText;
    // Coins of the current payout.
    int32_t claimQuantity = 0;

    // Coins on their way to the balance, from every payout of the scene; while any flies, the
    // coin pill is drawn above the dialog overlay so its count is seen climbing.
    static int32_t CoinsInFlight() { return coinsInFlight_; }

    // Pays the bonus.
    void Claim();
    // Redraws the claim button and the count.
    void UpdateUI();

  protected:
    // Reads the progress and the target.
    void Start() override;
    // Credits the coins of a payout that never left (the dialog or scene went first).
    void OnDestroy() override;

  private:
    engine::Routine Payout(int32_t coins);
    // Draws the coin pill on the layer of what flies, or back in its place.
    static void LiftPill(engine::GameObject* pill, const std::string& layer);
    int32_t coinsPending = 0;
    static inline int32_t coinsInFlight_ = 0;
};
