/*
 * Fills the reward dialog and pays out the number its amount label shows. SetAmount and SetRun
 * only write to the labels and the track; the payment reads the amount back from the label, so
 * that text is the value credited. Close and OnDestroy both use isShowing to keep the payment to
 * one.
 */
#include "services/DailyRewardDialog.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/CurrencyController.h"
#include "progress/DayRun.h"

std::string DailyRewardDialog::FormatAmount(const std::string& format, int32_t value) {
    std::string out = format;
    const std::string token = "{0}";
    const std::string number = std::to_string(value);
    // The search resumes behind the inserted number, so "{0} of {0}" with 10 becomes "10 of 10"
    // and replaced text is not scanned again.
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
    // The whole text must be a non-negative number: "25" pays 25, while "25 coins", "-5" and an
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
    // The label serves as its own template, so a sentence with {0} must be in place before this
    // call.
    if (auto* m = messageText.Get()) m->text = FormatAmount(m->text, amount);
}

void DailyRewardDialog::SetRun(int32_t runDay, std::span<const int32_t> table, bool forgiven) {
    // Values below 1 count as day 1, which keeps the week arithmetic below from going negative.
    runDay = std::max(runDay, 1);
    if (auto* r = runText.Get()) {
        r->text = runDay == 1 ? "Day 1 of your run" : "Day " + std::to_string(runDay) +
                                                          " of your run";
    }
    if (auto* n = noteText.Get()) {
        n->text = forgiven ? "You missed a day, and your run is kept: one missed day a week is "
                             "forgiven."
                           : "Play every day to grow the gift. One missed day a week is forgiven.";
    }
    // The week of the run that holds today: days 1-7, 8-14, ...
    const int32_t first = (runDay - 1) / 7 * 7 + 1;
    // For run day 10, first is 9 / 7 * 7 + 1 = 8, so the track starts at day 8; days 8 to 10 are
    // coloured as reached and day 11 onward as ahead. The dots set the number of passes, and the
    // other lists may be shorter.
    for (size_t i = 0; i < trackDots.size(); ++i) {
        const int32_t day = first + static_cast<int32_t>(i);
        const bool reached = day <= runDay;
        if (auto* dot = trackDots[i].Get()) dot->color = reached ? reachedColor : aheadColor;
        if (i < trackRings.size()) {
            if (auto* ring = trackRings[i].Get()) ring->gameObject()->SetActive(day == runDay);
        }
        if (i < trackAmounts.size()) {
            if (auto* a = trackAmounts[i].Get()) {
                a->text = std::to_string(DayRun::Reward(table, day));
                a->color = reached ? reachedTextColor : aheadTextColor;
            }
        }
        if (i < trackDays.size()) {
            if (auto* d = trackDays[i].Get()) d->text = day == runDay ? "Today" : "Day " + std::to_string(day);
        }
    }
}

void DailyRewardDialog::Claim() {
    Close();
    PlayButton();
}

void DailyRewardDialog::Close() {
    // A second close is ignored by the base, so the amount is paid once.
    if (!isShowing) return;
    Dialog::Close();
    if (pays) PayLabel(amountText.Get(), payer);
}

void DailyRewardDialog::OnDestroy() {
    if (isShowing) {
        // The flag is cleared before paying, so a later Close returns early instead of paying
        // again.
        isShowing = false;
        if (pays) PayLabel(amountText.Get(), payer);
    }
    Dialog::OnDestroy();
}
