/*
 * Pays out the coins written in the amount label, which serves as both the display and the record
 * of what is due. SetAmount writes the number; Close or OnDestroy reads it back through PayLabel,
 * with isShowing deciding whether a payment is still owed.
 */
#include "services/DailyRewardDialog.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "play/CurrencyController.h"

std::string DailyRewardDialog::FormatAmount(const std::string& format, int32_t value) {
    std::string out = format;
    const std::string token = "{0}";
    const std::string number = std::to_string(value);
    // The search resumes after the inserted number: "{0} of {0}" with 25 becomes "25 of 25".
    for (size_t at = out.find(token); at != std::string::npos;
         at = out.find(token, at + number.size())) {
        out.replace(at, token.size(), number);
    }
    return out;
}

bool DailyRewardDialog::PayLabel(const engine::Text* label, const char* who) {
    int32_t amount = 0;
    const std::string text = label ? label->text : std::string();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be one number in range: "50" pays 50, while "50 coins", "-5" and an
    // empty label pay nothing.
    if (!label || ec != std::errc() || end != text.data() + text.size() || amount < 0) {
        engine::Log::Warning(std::string(who) + ": the amount label holds no amount; nothing paid");
        return false;
    }
    CurrencyController::CreditBalance(amount);
    return true;
}

void DailyRewardDialog::SetAmount(int32_t amount) {
    if (auto* a = amountText.Get()) a->text = std::to_string(amount);
    if (auto* m = messageText.Get()) m->text = FormatAmount(m->text, amount);
}

void DailyRewardDialog::Claim() {
    Close();
    PlayButton();
}

void DailyRewardDialog::Close() {
    // A second close is ignored by the base, so the amount is paid once.
    if (!isShowing) return;
    Dialog::Close();
    PayLabel(amountText.Get(), payer);
}

void DailyRewardDialog::OnDestroy() {
    if (isShowing) {
        isShowing = false;
        PayLabel(amountText.Get(), payer);
    }
    Dialog::OnDestroy();
}
