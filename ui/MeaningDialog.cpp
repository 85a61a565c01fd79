/*
 * Fills the meaning card and opens it. Show looks the word up in Meanings and, given a verse, in
 * Originals, gives up when both come back empty, and only then has the controller build a copy.
 * The copy is filled and laid out before it is shown, stacked over the current dialog. A word with
 * originals alone gets its key as both word and headword, which leaves the headword line and the
 * meaning empty.
 */
#include "ui/MeaningDialog.h"

#include "content/Meanings.h"
#include "content/Originals.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/Text.h"
#include "ui/DialogController.h"

namespace {

std::string Upper(std::string text) {
    for (char& c : text) {
        // Only ASCII letters change; the bytes of a UTF-8 letter such as é pass through as they
        // are.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

std::string MeaningDialog::HeadwordLine(const WordMeaning& meaning) {
    if (meaning.headword.empty() || meaning.headword == meaning.word) return {};
    return "from " + Upper(meaning.headword);
}

void MeaningDialog::SetMeaning(const WordMeaning& meaning) {
    shown = meaning;
    if (title) {
        if (auto* label = title->GetComponentInChildren<engine::Text>(true)) {
            label->text = Upper(meaning.word);
        }
    }
    if (headwordText) headwordText->text = HeadwordLine(meaning);
    if (meaningText) meaningText->text = meaning.meaning;
}

std::string MeaningDialog::OriginalLine(const OriginalWord& word) {
    std::string line = "In this verse: " + std::string(word.Language());
    if (!word.Hebrew() && !word.word.empty()) line += " " + word.word;
    if (!word.transliteration.empty()) line += " (" + word.transliteration + ")";
    line += ", " + word.number;
    if (!word.definition.empty()) line += " - " + word.definition;
    return line;
}

void MeaningDialog::SetOriginals(const std::vector<OriginalWord>& words) {
    originals = words;
    std::string script, lines;
    for (const OriginalWord& word : words) {
        script += (script.empty() ? "" : "  ") + word.word;
        lines += (lines.empty() ? "" : "\n") + OriginalLine(word);
    }
    if (originalWordText) {
        originalWordText->text = script;
        // The label has one face, so the first word decides it for the whole list.
        const bool hebrew = !words.empty() && words.front().Hebrew();
        originalWordText->font = hebrew ? engine::FontFace::Hebrew : engine::FontFace::Greek;
    }
    if (originalText) originalText->text = lines;
}

void MeaningDialog::OnCloseClick() {
    if (!isShowing) return;
    PlayButton();
    Close();
}

MeaningDialog* MeaningDialog::Show(std::string_view word, std::optional<LevelAddress> verse) {
    DialogController* controller = DialogController::instance();
    // Testing for the template first keeps GetDialog from logging an error in a scene without the
    // card.
    if (!controller || !controller->HasTemplate(DialogType::Meaning)) return nullptr;
    auto meaning = Meanings::Find(word);
    const std::vector<OriginalWord> found =
        verse ? Originals::ForWord(verse->world, verse->subWorld, verse->level, word)
              : std::vector<OriginalWord>{};
    if (!meaning && found.empty()) return nullptr;
    // A name: no English sense, its original says who or what it is.
    if (!meaning) meaning = WordMeaning{Meanings::Key(word), Meanings::Key(word), ""};
    auto* dialog = dynamic_cast<MeaningDialog*>(controller->GetDialog(DialogType::Meaning));
    if (!dialog) return nullptr;
    dialog->SetMeaning(*meaning);
    // An empty list is passed on too, since it clears both labels of text the template may hold.
    dialog->SetOriginals(found);
    if (dialog->arrange) dialog->arrange(*dialog);
    controller->ShowDialog(dialog, DialogShow::STACK);
    return dialog;
}
