#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "progress/ModeType.h"
#include "ui/Dialog.h"

class Celebration;
class CurrencyBallance;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The card of a finished chapter, book or the whole Bible, shown on the verse preview of the
// verse that finished it, once (the first time the unit pays in the mode): its name, the verses
// and the days it took, the coins it paid flying to the balance on the card, and a flourish that
// grows with the milestone. When one verse finishes several (a book's last chapter), the card of
// the largest shows, paying them all.
class CompletionDialog : public Dialog {
  public:
    // Seconds from the card's opening to the reward's coins setting off.
    static constexpr float PAY_DELAY = 0.45f;

    // What was finished.
    enum class Kind { Chapter, Book, Bible };
    // One finishing, as the card tells it.
    struct Completion {
        Kind kind = Kind::Chapter;
        ModeType mode = ModeType::CLASSIC;
        int32_t world = 1;
        int32_t subWorld = 0;
        // Verses of the unit, and days from its first verse to its last (-1 when not known).
        int32_t verses = 0;
        int32_t days = -1;
        // Coins paid by this verse's finishings, and the balance before them.
        int32_t coins = 0;
        int32_t balanceBefore = 0;
    };

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> modeText;
    engine::Ref<engine::Text> doneText;
    engine::Ref<engine::Text> rewardText;
    // The reward's coin, set beside the amount so the two stand centred together.
    engine::Ref<engine::GameObject> rewardCoin;
    // The balance on the card, which counts up as the reward's coins land on it.
    engine::Ref<CurrencyBallance> balance;
    engine::Ref<Celebration> celebration;
    // The finishing shown.
    Completion shown;

    // Fills the card.
    void Set(const Completion& completion);
    // Starts the flourish and the coins' flight as the card opens.
    void Show() override;
    // The button's handler: closes the card.
    void OnContinueClick();

    // The dialog kind of each card.
    static DialogType TypeOf(Kind kind);
    // "Genesis 1", "Genesis", "The whole Bible".
    static std::string Name(const Completion& completion);
    // "31 verses in 3 days", "31 verses in one day", "31 verses" (days not known).
    static std::string DoneLine(int32_t verses, int32_t days);
    // Verses of a chapter and of a book as the pack holds them (a level may hold two verses).
    static int32_t ChapterVerses(int32_t world, int32_t subWorld);
    static int32_t BookVerses(int32_t world);
    // Opens the scene's card for a finishing (stacked over any dialog); null when the scene has
    // no such card.
    static CompletionDialog* Open(const Completion& completion);
};
