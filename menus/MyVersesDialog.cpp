/*
 * Lists the kept verses and lets the player copy or remove them. Refresh reads the favourites into
 * rows, destroys the old nodes and builds one node per row from the template. The buttons carry
 * their row's index into CopyRow and RemoveRow, so rows and nodes have to be rebuilt together.
 * Open fills the list before the dialog is shown.
 */
#include "menus/MyVersesDialog.h"

#include "content/BookMakerEx.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/input/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/PreviewVerseController.h"
#include "ui/DialogController.h"
#include "ui/Toast.h"

namespace {

// The verse's own words: the line without its abbreviation and chapter:verse.
std::string Words(const std::string& line) {
    // "John 11:35 Jesus wept." has its second space after 11:35, which leaves "Jesus wept."; a
    // line with fewer than two spaces comes back whole.
    size_t at = line.find(' ');
    if (at != std::string::npos) at = line.find(' ', at + 1);
    return at == std::string::npos ? line : line.substr(at + 1);
}

}  // namespace

std::vector<MyVersesDialog::Row> MyVersesDialog::ReadRows() {
    std::vector<Row> out;
    for (const Favourites::Verse& v : Favourites::All()) {
        Row row{v, "", "", ""};
        // A world outside the name table reads "?" instead of indexing past its end.
        const std::string book =
            v.world >= 0 && v.world < static_cast<int32_t>(BookMakerEx::names.size())
                ? std::string(BookMakerEx::names[static_cast<size_t>(v.world)])
                : std::string("?");
        // Chapter and verse are stored from 0: subWorld 10 and verse 34 read 11:35.
        row.reference = book + " " + std::to_string(v.subWorld + 1) + ":" +
                        std::to_string(v.verse + 1);
        // A level may hold two verses, so the kept verse id is compared with both to find the
        // right text.
        const auto level = Zenivo::Utils::Load(v.world, v.subWorld, v.level);
        if (level && level->firstVerseID == v.verse) {
            row.text = Words(level->firstVerse);
            row.share = PreviewVerseController::ShareText(v.world, v.subWorld, level->firstVerse,
                                                          v.verse);
        } else if (level && level->IsTwoVerse() && level->secondVerseID == v.verse) {
            row.text = Words(level->secondVerse);
            row.share = PreviewVerseController::ShareText(v.world, v.subWorld, level->secondVerse,
                                                          v.verse);
        } else {
            // Covers a level that did not load and one that holds other verses. The share text
            // stays empty, which hides Copy for this row.
            row.text = "This verse is not in the game's text.";
        }
        out.push_back(std::move(row));
    }
    return out;
}

void MyVersesDialog::Refresh() {
    rows = ReadRows();
    for (auto& node : rowNodes_) {
        // The reference is tested first because the node may already be gone.
        if (node) engine::GameObject::Destroy(node.Get());
    }
    rowNodes_.clear();
    // Set before the content check, so the line is right even when there is nowhere to put rows.
    if (emptyText) emptyText->gameObject()->SetActive(rows.empty());
    engine::GameObject* parent = content.Get();
    if (!parent) return;
    // The click handlers hold this reference instead of a bare pointer and test it before use, in
    // case the dialog has gone.
    engine::Ref<MyVersesDialog> self(this);
    float y = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* node = rowTemplate.Instantiate(parent);
        if (!node) break;
        node->SetName("Verse_" + std::to_string(i));
        auto* reference = node->FindChild("Reference")->GetComponent<engine::Text>();
        auto* text = node->FindChild("Text")->GetComponent<engine::Text>();
        reference->text = rows[i].reference;
        text->text = rows[i].text;
        // Measured after the text is set, since the height depends on it; 40 is the least a row
        // gives its text.
        const float textH = std::max(text->PreferredHeight(), 40.0f);
        text->gameObject()->SetSize({text->gameObject()->size().x, textH});
        // Reference, text, buttons, stacked from the row's top.
        const float refH = 48, buttonsH = 96, gap = 12;
        // A text 40 high makes a row of 48 + 40 + 96 + 24 = 208.
        const float rowH = refH + textH + buttonsH + 2 * gap;
        node->SetSize({width, rowH});
        // The y given is the row's middle. For a row of 208 the first sits at -104 and, with the
        // gap of 24, the next one's top is at -232.
        node->SetLocalPosition({0, y - rowH / 2});
        reference->gameObject()->SetLocalPosition({0, rowH / 2 - refH / 2});
        text->gameObject()->SetLocalPosition({0, rowH / 2 - refH - gap - textH / 2});
        const float buttonsY = -rowH / 2 + buttonsH / 2;
        for (const char* name : {"Copy", "Remove"}) {
            engine::GameObject* b = node->FindChild(name);
            b->SetLocalPosition({b->localPosition().x, buttonsY});
        }
        // The index is captured by value, as the loop variable is gone by the time of a click.
        node->FindChild("Copy")->GetComponent<engine::Button>()->onClick.Add([self, i] {
            if (self) self->CopyRow(i);
        });
        node->FindChild("Remove")->GetComponent<engine::Button>()->onClick.Add([self, i] {
            if (self) self->RemoveRow(i);
        });
        node->FindChild("Copy")->SetActive(!rows[i].share.empty());
        rowNodes_.emplace_back(node);
        y -= rowH + 24;
    }
    // The height is the distance run down, last gap included: 232 for one row of 208. With no rows
    // it is 1.
    parent->SetSize({width, std::max(-y, 1.0f)});
}

void MyVersesDialog::CopyRow(size_t index) {
    // An empty share is refused here too, not only by the hidden button.
    if (!isShowing || index >= rows.size() || rows[index].share.empty()) return;
    PlayButton();
    const bool copied = engine::Clipboard::SetText(rows[index].share);
    if (Toast::instance()) {
        Toast::instance()->ShowMessage(copied ? "Verse copied" : "The verse could not be copied",
                                       2);
    }
}

void MyVersesDialog::RemoveRow(size_t index) {
    if (!isShowing || index >= rows.size()) return;
    PlayButton();
    Favourites::Remove(rows[index].verse);
    // Removing a row shifts the indexes after it, so the list is rebuilt and the buttons get new
    // ones.
    Refresh();
}

void MyVersesDialog::OnCloseClick() {
    if (!isShowing) return;
    PlayButton();
    Close();
}

MyVersesDialog* MyVersesDialog::Open() {
    DialogController* controller = DialogController::instance();
    if (!controller || !controller->HasTemplate(DialogType::MyVerses)) return nullptr;
    auto* dialog = dynamic_cast<MyVersesDialog*>(controller->GetDialog(DialogType::MyVerses));
    if (!dialog) return nullptr;
    dialog->Refresh();
    controller->ShowDialog(dialog, DialogShow::STACK);
    return dialog;
}
