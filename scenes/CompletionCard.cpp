/*
 * Builds the card for a finished chapter, book or Bible as a template, a function that runs later
 * against a parent. It adds the parts from back to front on one card and hands the dialog pointers
 * to the texts, the coin, the flourish and the balance. The milestone's kind picks the title, the
 * node name and the emblem's size. Last comes a second, wide arrangement of the same parts for
 * landscape.
 */
#include "scenes/CompletionCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/CurrencyBallance.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/Celebration.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

engine::Template CompletionCard::Template(CompletionDialog::Kind kind) {
    // The kind is captured by value because the function runs after this call has returned.
    return engine::Template([kind](GameObject* parent) -> GameObject* {
        using Kind = CompletionDialog::Kind;
        const Vec2 cardSize{Theme::DIALOG_WIDTH, 900};
        const char* title = kind == Kind::Chapter ? "Chapter complete"
                            : kind == Kind::Book  ? "Book complete"
                                                  : "Bible complete";
        const char* name = kind == Kind::Chapter ? "ChapterCompleteDialog"
                           : kind == Kind::Book  ? "BookCompleteDialog"
                                                 : "BibleCompleteDialog";
        auto* dialog = UiFactory::DialogCard<CompletionDialog>(parent, name, cardSize, title);
        GameObject* card = dialog->gameObject()->FindChild("Card");
        const float inner = cardSize.x - 2 * Theme::PADDING;
        const float titleY = UiFactory::CardTitleY(cardSize);

        // The flourish behind the emblem; the emblem grows with the milestone.
        const float level = kind == Kind::Chapter ? 1.0f : kind == Kind::Book ? 2.0f : 3.0f;
        // Chapter, book and Bible give 150, 170 and 190 pixels; the halo's radius, the rim and the
        // picture follow from this number. At 190 the emblem reaches down to titleY - 310, about
        // where the name's box begins (titleY - 309), so a larger step here runs into the name.
        const float emblemD = 130 + 20 * level;
        const Vec2 emblemAt{0, titleY - 215};
        GameObject* flourish = UiFactory::Node(card, "Flourish", emblemAt, {emblemD, emblemD});
        auto* celebration = flourish->AddComponent<Celebration>();
        celebration->level = static_cast<int>(level);
        celebration->radius = emblemD * 0.62f;
        celebration->area = cardSize;
        celebration->gold = Theme::GOLD;
        celebration->light = Theme::GOLD_PALE;
        celebration->confetti = {Theme::GOLD, Theme::INK, Theme::GOLD_PALE, Theme::INK_SOFT,
                                 Theme::PARCHMENT_DEEP};
        dialog->celebration = celebration;
        UiFactory::Panel(card, "Emblem", emblemAt, {emblemD, emblemD}, Theme::INK,
                         Image::Shape::Circle);
        Image* rim = UiFactory::Panel(card, "EmblemRim", emblemAt, {emblemD - 14, emblemD - 14},
                                      Theme::GOLD, Image::Shape::Ring);
        rim->ringThickness = 4;
        UiFactory::Icon(card, "EmblemPicture", kind == Kind::Bible ? "ornament_cross" : "open_book",
                        emblemAt, emblemD * 0.52f, Theme::GOLD_PALE);

        dialog->nameText = UiFactory::Label(card, "Name", "", {0, titleY - 345}, {inner, 72},
                                            Theme::TEXT_TITLE, Theme::INK, Theme::TITLE_FACE);
        dialog->modeText = UiFactory::Label(card, "Mode", "", {0, titleY - 400}, {inner, 40},
                                            Theme::TEXT_MIN, Theme::GOLD_DEEP);
        dialog->doneText = UiFactory::Label(card, "Done", "", {0, titleY - 452}, {inner, 48},
                                            Theme::TEXT_SMALL, Theme::INK_SOFT);

        // The reward: its coin is where the coins set off from.
        GameObject* reward = UiFactory::Node(card, "Reward", {0, titleY - 532}, {inner, 80});
        // The coin spans -128 to -64 and the amount's box -60 to 120. With wrapping off below, an
        // amount has to fit those 180 pixels on one line.
        engine::Image* coin =
            UiFactory::Icon(reward, "RewardCoin", "coin", {-96, 0}, 64, Theme::GOLD);
        dialog->rewardText = UiFactory::Label(reward, "Amount", "", {30, 2}, {180, 80},
                                              Theme::TEXT_TITLE, Theme::GOLD_DEEP,
                                              Theme::LETTER_FACE, true);
        dialog->rewardText->wrap = false;
        dialog->rewardCoin = coin->gameObject();

        // The balance the coins fly to.
        const Vec2 pill{200, 64};
        GameObject* coins = UiFactory::Node(card, "Coins", {0, titleY - 622}, pill);
        UiFactory::Panel(coins, "Face", {0, 0}, pill, Theme::INK, Image::Shape::RoundedRectangle,
                         pill.y / 2);
        UiFactory::Icon(coins, "Coin", "coin", {-pill.x / 2 + 34, 0}, 42, Theme::GOLD);
        engine::Text* count = UiFactory::Label(coins, "Balance", "", {20, 1}, {120, 54},
                                               Theme::TEXT_BODY, Theme::ON_INK, Theme::LETTER_FACE,
                                               true);
        count->wrap = false;

        // The card's origin is its centre, so this puts Continue's lower edge one padding above
        // the bottom edge at -450.
        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        auto* next = UiFactory::LabelButton(card, "Continue", "Continue", {0, buttonY},
                                            {Theme::BUTTON_WIDTH * 0.8f, Theme::BUTTON_HEIGHT});
        // The handler keeps a ref and tests it, so a click that outlives the dialog does nothing.
        engine::Ref<CompletionDialog> ref(dialog);
        next->onClick.Add([ref] {
            if (ref) ref->OnContinueClick();
        });

        // Over everything on the card: the flying coins and the confetti.
        GameObject* over = UiFactory::Node(card, "Over", {0, 0}, cardSize);
        // Linked only now, because the layer has to be created after everything it covers.
        celebration->confettiLayer = over;
        auto* balance = count->gameObject()->AddComponent<CurrencyBallance>();
        // This counter stands on a dialog itself, so the flag that Home's counter leaves at its
        // default is turned off here.
        balance->waitForDialogs = false;
        balance->source = coin->gameObject();
        balance->flyLayer = over;
        dialog->balance = balance;

        // Landscape: the emblem and what was done on the left, the reward, the balance and
        // Continue on the right, under the title across the top.
        const Vec2 wide{1060, 600};
        const float left = -265, right = 265;
        // Half of the lost height, (900 - 600) / 2 = 150: how far the top edge comes down and the
        // bottom edge comes up.
        const float drop = (cardSize.y - wide.y) / 2;
        // The pairs are shifts from the upright places: Name, Mode and Done share one yet stand at
        // different heights. The emblem goes from titleY - 215 by -125 to titleY - 340, the reward
        // from titleY - 532 by 193 to titleY - 339, so the two halves line up. The names must
        // match those given to the nodes above.
        UiFactory::Rearrange(
            dialog->gameObject(),
            {wide,
             {{{"Flourish", "Emblem", "EmblemRim", "EmblemPicture"}, {left, -drop + 25}},
              {{"Name", "Mode", "Done"}, {left, -drop + 31}},
              {{"Reward"}, {right, -drop + 343}},
              {{"Coins"}, {right, -drop + 333}},
              {{"Continue"}, {right, 160}}},
             {{"Over", {0, 0}, wide}}});
        return dialog->gameObject();
    });
}
