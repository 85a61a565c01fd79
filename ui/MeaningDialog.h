#pragma once

#include <string>
#include <string_view>

#include "content/WordMeaning.h"
#include "engine/core/Ref.h"
#include "ui/Dialog.h"

namespace engine {
class Text;
}

// The meaning card: a word, the headword its meaning came from when that differs ("from
// BEGET"), and the meaning, with a button that closes it. Rows of found words, the words of the
// verse preview and extra words open it through Show; a pack without meanings opens none.
class MeaningDialog : public Dialog {
  public:
    // The label of the headword line.
    engine::Ref<engine::Text> headwordText;
    // The label of the meaning.
    engine::Ref<engine::Text> meaningText;
    // The meaning shown.
    WordMeaning shown;

    // Fills the card with a meaning.
    void SetMeaning(const WordMeaning& meaning);
    // The close button's handler.
    void OnCloseClick();

    // Opens the scene's meaning card for a word (stacked over a dialog already showing) and
    // returns it; null, showing nothing, when the pack has no meaning for the word or the scene
    // registered no card.
    static MeaningDialog* Show(std::string_view word);
    // The headword line of a meaning: "from BEGET", or empty when it is the word itself.
    static std::string HeadwordLine(const WordMeaning& meaning);
};
