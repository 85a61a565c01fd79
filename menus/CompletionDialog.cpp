/*
 * Fills and presents the card for a finished chapter, book or Bible. Open picks the dialog by
 * kind, has Set write the texts and hold the balance at its old value, and then shows it. Show
 * starts the flourish and sound, and after PAY_DELAY lets the balance run. The verse counters and
 * text builders are static and need no open card.
 */
#include "menus/CompletionDialog.h"

#include "content/BookMakerEx.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menus/ModeController.h"
#include "menus/SelectLevelController.h"
#include "play/CurrencyBallance.h"
#include "ui/Celebration.h"
#include "ui/DialogController.h"
#include "ui/Sound.h"

using engine::GameObject;

namespace {

// Pixels between the reward's coin and its amount.
constexpr float REWARD_GAP = 24;

// A comma goes in wherever a multiple of three digits is left: 1234567 gets one with 6 left and
// one with 3 left, giving "1,234,567". The test for the minus sign keeps -123 from becoming
// "-,123".
std::string Grouped(int32_t n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

DialogType CompletionDialog::TypeOf(Kind kind) {
    switch (kind) {
        case Kind::Chapter:
            return DialogType::ChapterComplete;
        case Kind::Book:
            return DialogType::BookComplete;
        case Kind::Bible:
            return DialogType::BibleComplete;
    }
    return DialogType::ChapterComplete;
}

std::string CompletionDialog::Name(const Completion& c) {
    if (c.kind == Kind::Bible) return "The whole Bible";
    // Covers world 0 and also keeps the index into the names below in range. The Bible is answered
    // first, as its world does not matter.
    if (c.world < 1 || c.world >= BOOK_COUNT) return "Introduction";
    if (c.kind == Kind::Book) return std::string(BookMakerEx::names[static_cast<size_t>(c.world)]);
    return SelectLevelController::Title(c.world, c.subWorld);
}

std::string CompletionDialog::DoneLine(int32_t verses, int32_t days) {
    std::string line = Grouped(verses) + (verses == 1 ? " verse" : " verses");
    if (days == 1) return line + " in one day";
    // Zero or negative days add nothing, so an unknown span leaves just the verses.
    if (days > 1) return line + " in " + Grouped(days) + " days";
    return line;
}

int32_t CompletionDialog::ChapterVerses(int32_t world, int32_t subWorld) {
    const int32_t levels = Zenivo::Utils::GetNumLevels(world, subWorld);
    if (levels <= 0) return 0;
    // The chapter's last level ends with its last verse.
    if (auto last = Zenivo::Utils::Load(world, subWorld, levels - 1)) {
        // Verse ids count from 0, so a last id of 30 means 31 verses. Counting levels would fall
        // short where a level holds two verses; that count serves only when the last level cannot
        // be loaded.
        return (last->IsTwoVerse() ? last->secondVerseID : last->firstVerseID) + 1;
    }
    return levels;
}

int32_t CompletionDialog::BookVerses(int32_t world) {
    int32_t verses = 0;
    for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(world); ++s) {
        verses += ChapterVerses(world, s);
    }
    return verses;
}

void CompletionDialog::Set(const Completion& c) {
    shown = c;
    if (nameText) nameText->text = Name(c);
    if (modeText) modeText->text = ModeController::Name(c.mode);
    if (doneText) doneText->text = DoneLine(c.verses, c.days);
    if (rewardText) {
        rewardText->text = "+" + std::to_string(c.coins);
        if (GameObject* coin = rewardCoin.Get()) {
            // The coin, a gap and the amount, centred as one.
            const float coinW = coin->size().x;
            // Measured after the new amount is set, since the width depends on the text.
            const float textW = rewardText->PreferredWidth();
            // With a coin 60 wide and an amount 100 wide, the group is 184 wide and starts at -92.
            // The coin's centre lands on -62 and the amount's on 42, which ends the group at 92.
            const float left = -(coinW + REWARD_GAP + textW) / 2;
            coin->SetLocalPosition({left + coinW / 2, coin->localPosition().y});
            GameObject* amount = rewardText->gameObject();
            amount->SetLocalPosition(
                {left + coinW + REWARD_GAP + textW / 2, amount->localPosition().y});
        }
    }
    if (balance) {
        // The coins set off once the card has opened.
        balance->ShowFrom(c.balanceBefore);
        // Stays disabled until the "Pay" call in Show, so a card that is filled but not shown
        // leaves the balance standing still.
        balance->SetEnabled(false);
    }
}

void CompletionDialog::Show() {
    Dialog::Show();
    if (celebration) celebration->Play();
    // The delayed call holds its own reference and tests it when it fires, as the balance may be
    // gone by then.
    engine::Ref<CurrencyBallance> coins = balance;
    Invoke("Pay", PAY_DELAY, [coins] {
        if (coins) coins->SetEnabled(true);
    });
    if (Sound* sound = Sound::instance()) {
        sound->Play(Sound::Others::Win, 1.0f);
        // The whole Bible rings twice.
        if (shown.kind == Kind::Bible) {
            // Looks the sound manager up again after the delay instead of keeping the pointer.
            Invoke("SecondBell", 0.6f, [] {
                if (Sound::instance()) Sound::instance()->Play(Sound::Others::Win, 1.0f);
            });
        }
    }
}

void CompletionDialog::OnContinueClick() {
    if (!isShowing) return;
    PlayButton();
    Close();
}

CompletionDialog* CompletionDialog::Open(const Completion& c) {
    DialogController* controller = DialogController::instance();
    const DialogType type = TypeOf(c.kind);
    if (!controller || !controller->HasTemplate(type)) return nullptr;
    auto* dialog = dynamic_cast<CompletionDialog*>(controller->GetDialog(type));
    if (!dialog) return nullptr;
    // Must come before the card is shown: Show reads the kind from shown and enables the balance
    // that Set prepared.
    dialog->Set(c);
    controller->ShowDialog(dialog, DialogShow::STACK);
    return dialog;
}
