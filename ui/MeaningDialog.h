#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelAddress.h"
#include "content/OriginalWord.h"
#include "content/WordMeaning.h"
#include "engine/core/Ref.h"
#include "ui/Dialog.h"

namespace engine {
class Text;
}

// The meaning card: a word, the headword its meaning came from when that differs ("from
// BEGET"), the English meaning, and, opened for a word of a verse, the original word it renders
// in that verse: the word in its own script (Hebrew right to left with its points, in a face
// made for it) and "In this verse: Greek κωλύω (kōlýō), G2967 - to estop, ...". A name has no
// English meaning; its card shows its original. Rows of found words, the words of the verse
// preview and extra words open it through Show; a pack without meanings or originals opens none.
class MeaningDialog : public Dialog {
  public:
    // The label of the headword line.
    engine::Ref<engine::Text> headwordText;
    // The label of the meaning.
    engine::Ref<engine::Text> meaningText;
    // The label of the original word in its own script, and of its line.
    engine::Ref<engine::Text> originalWordText;
    engine::Ref<engine::Text> originalText;
    // The meaning shown.
    WordMeaning shown;
    // The original words shown (empty for none).
    std::vector<OriginalWord> originals;
    // Lays the card out for what it holds, its height following its texts (the card's
    // template sets it; Show runs it once the card is filled).
    std::function<void(MeaningDialog&)> arrange;

    // Fills the card with a meaning.
    void SetMeaning(const WordMeaning& meaning);
    // Fills the original-word part (empty: none).
    void SetOriginals(const std::vector<OriginalWord>& words);
    // The close button's handler.
    void OnCloseClick();

    // Opens the scene's meaning card for a word (stacked over a dialog already showing), with
    // the original words it renders in the verse of a level when one is given, and returns it;
    // null, showing nothing, when the pack has neither for the word or the scene registered no
    // card.
    static MeaningDialog* Show(std::string_view word,
                               std::optional<LevelAddress> verse = std::nullopt);
    // "In this verse: Greek κωλύω (kōlýō), G2967 - to estop, i.e. prevent (by word or act)";
    // a Hebrew word, set in its own label, is not repeated in the line.
    static std::string OriginalLine(const OriginalWord& word);
    // The headword line of a meaning: "from BEGET", or empty when it is the word itself.
    static std::string HeadwordLine(const WordMeaning& meaning);
};
