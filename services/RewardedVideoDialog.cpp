/*
 * Shows the coins of a watched video and pays them when the dialog closes.
 */
#include "services/RewardedVideoDialog.h"

#include "engine/ui/Text.h"
#include "services/DailyRewardDialog.h"

void RewardedVideoDialog::SetAmount(int32_t amount) {
    if (auto* a = amountText.Get()) a->text = std::to_string(amount);
    if (auto* m = messageText.Get()) m->text = DailyRewardDialog::FormatAmount(m->text, amount);
}

void RewardedVideoDialog::Claim() {
    Close();
    PlayButton();
}

void RewardedVideoDialog::Close() {
    // Payment follows the first close only; a repeated call finds isShowing false and pays
    // nothing.
    if (!isShowing) return;
    Dialog::Close();
    DailyRewardDialog::PayLabel(amountText.Get(), "RewardedVideoDialog");
}
