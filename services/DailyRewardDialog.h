#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "ui/Dialog.h"

namespace engine {
class Text;
}

// The daily reward: shows an amount of coins and pays it when closed, whichever way it is closed
// (the claim button, the back key, another dialog replacing it). The message label holds a
// sentence with {0}, which SetAmount fills with the amount.
class DailyRewardDialog : public Dialog {
  public:
    // The label holding the amount as decimal text.
    engine::Ref<engine::Text> amountText;
    // The label whose text is a sentence with {0} for the amount.
    engine::Ref<engine::Text> messageText;

    // The sentence (with {0}) used instead on the very first launch; empty keeps messageText.
    std::string firstLaunchMessage;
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
