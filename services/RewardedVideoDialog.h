#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/Dialog.h"

namespace engine {
class Text;
}

// The reward of a watched rewarded video: shows the coins earned and credits them when closed
// (the claim button, the back key or another dialog replacing it), once.
class RewardedVideoDialog : public Dialog {
  public:
    // The label holding the amount as decimal text.
    engine::Ref<engine::Text> amountText;
    // The label whose text is a sentence with {0} for the amount.
    engine::Ref<engine::Text> messageText;

    // Writes the amount into the amount label and the message.
    void SetAmount(int32_t amount);
    // The claim button: closes the dialog (which pays), then the button sound.
    void Claim();
    // Closes the dialog and credits the amount shown, once.
    void Close() override;
};
