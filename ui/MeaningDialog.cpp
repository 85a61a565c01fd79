/*
 * Looks up a word's meaning, fills a dialog with it and opens it. The static Show does the lookup
 * before building a copy, so an unknown word leaves nothing to remove, and it sets the texts
 * before the controller shows the dialog.
 */
#include "ui/MeaningDialog.h"

#include "content/Meanings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/DialogController.h"

namespace {

// Changes ASCII letters only; other bytes, such as those of UTF-8 accented letters, pass through
// as they are.
std::string Upper(std::string text) {
    for (char& c : text) {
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
    // An empty line is written too, clearing whatever the label held.
    if (headwordText) headwordText->text = HeadwordLine(meaning);
    if (meaningText) meaningText->text = meaning.meaning;
}

void MeaningDialog::OnCloseClick() {
    // A second press during the closing animation stops here, without another sound.
    if (!isShowing) return;
    PlayButton();
    Close();
}

MeaningDialog* MeaningDialog::Show(std::string_view word) {
    DialogController* controller = DialogController::instance();
    if (!controller || !controller->HasTemplate(DialogType::Meaning)) return nullptr;
    const auto meaning = Meanings::Find(word);
    if (!meaning) return nullptr;
    auto* dialog = dynamic_cast<MeaningDialog*>(controller->GetDialog(DialogType::Meaning));
    if (!dialog) return nullptr;
    dialog->SetMeaning(*meaning);
    controller->ShowDialog(dialog, DialogShow::STACK);
    return dialog;
}
