#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "ui/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The daily reward: shows an amount of coins and pays it when closed, whichever way it is closed
// (the claim button, the back key, another dialog replacing it). The message label holds a
// sentence with {0}, which SetAmount fills with the amount. The day's reward also shows the run
// of days it stands for: the week of the run as a track of seven days with their amounts, today
// marked, and the line saying that one missed day a week is forgiven.
class DailyRewardDialog : public Dialog {
  public:
    // The label holding the amount as decimal text.
    engine::Ref<engine::Text> amountText;
    // The label whose text is a sentence with {0} for the amount.
    engine::Ref<engine::Text> messageText;

    // The sentence (with {0}) used instead on the very first launch; empty keeps messageText.
    std::string firstLaunchMessage;
    // False for a dialog opened only to be pictured (the screenshot tool): it pays nothing.
    bool pays = true;
    // The run's line above the amount ("Day 3 of your run"); may be empty.
    engine::Ref<engine::Text> runText;
    // The track: one dot, amount and day caption per day of the week shown (may be empty).
    std::vector<engine::Ref<engine::Image>> trackDots;
    std::vector<engine::Ref<engine::Image>> trackRings;
    std::vector<engine::Ref<engine::Text>> trackAmounts;
    std::vector<engine::Ref<engine::Text>> trackDays;
    // The line on forgiveness under the track; may be empty.
    engine::Ref<engine::Text> noteText;
    // Colours of a day of the track already reached, of one ahead, and of their amounts.
    engine::Color reachedColor;
    engine::Color aheadColor;
    engine::Color reachedTextColor;
    engine::Color aheadTextColor;

    // Shows the run: today is day runDay of the run (from 1); the track shows that day's week
    // with each day's amount from the table; forgiven says the run goes on over a missed day.
    void SetRun(int32_t runDay, std::span<const int32_t> table, bool forgiven);
    // Writes the amount into the amount label and the message.
    void SetAmount(int32_t amount);
    // The claim button: closes the dialog (which pays), then the button sound.
    void Claim();
    // Closes the dialog and pays the amount shown, once.
    void Close() override;

    // Puts value in place of every "{0}" of format.
    static std::string FormatAmount(const std::string& format, int32_t value);
    // Credits the amount a label shows; false (with a log line) when it holds no number.
    static bool PayLabel(const engine::Text* label, const char* who);

  protected:
    // A reward still on screen when the scene goes (or the game quits) is paid, not lost: the
    // day has already been counted as rewarded.
    void OnDestroy() override;

    // Name the payment's log lines give for the dialog.
    const char* payer = "DailyRewardDialog";
};
