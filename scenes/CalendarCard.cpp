/*
 * Builds the month calendar's nodes under the given parent and fills the fields of a
 * CalendarDialog with the labels, faces and rings it creates. Heights are worked out downward from
 * the title, while the buttons are measured up from the card's lower edge. The lists of faces,
 * rings and numbers grow together in one loop, so one index names the same cell in all three and
 * in OnCellClick. Last, Rearrange gets the landscape positions, mostly as shifts of the ones set
 * before.
 */
#include "scenes/CalendarCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/CalendarDialog.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

engine::Template CalendarCard::Template() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{660, 1180};
        auto* dialog =
            UiFactory::DialogCard<CalendarDialog>(parent, "CalendarDialog", cardSize, "Calendar");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        const float inner = cardSize.x - 2 * Theme::PADDING;
        const float titleY = UiFactory::CardTitleY(cardSize);
        if (GameObject* title = card->FindChild("Title")) {
            dialog->titleText = title->GetComponent<engine::Text>();
        }
        using S = CalendarDialog::DayState;
        // set indexes both lists by the state's number, so the states must lie in 0 to 5; a
        // seventh would need longer lists.
        dialog->faceColors.resize(6);
        dialog->numberColors.resize(6);
        auto set = [&](S s, engine::Color face, engine::Color number) {
            dialog->faceColors[static_cast<size_t>(s)] = face;
            dialog->numberColors[static_cast<size_t>(s)] = number;
        };
        set(S::Blank, Theme::CARD, Theme::INK);
        set(S::Done, Theme::GOLD, Theme::INK);
        set(S::TodayDone, Theme::GOLD, Theme::INK);
        set(S::Missed, Theme::PARCHMENT_DEEP, Theme::INK_MUTED);
        set(S::Today, Theme::INK, Theme::ON_INK);
        set(S::Ahead, Theme::CARD, Theme::INK_MUTED.WithAlpha(0.7f));

        const Vec2 cell{76, 64};
        const Vec2 spacing{6, 6};
        const float headerY = titleY - 92;
        const char* weekdays[7] = {"M", "T", "W", "T", "F", "S", "S"};
        for (int i = 0; i < 7; ++i) {
            // Columns are 76 + 6 = 82 apart around the middle one: i = 0 gives -246, i = 3 gives
            // 0. This is the grid's own pitch, which keeps the letters above their columns.
            const float x = (static_cast<float>(i) - 3) * (cell.x + spacing.x);
            UiFactory::Label(card, std::string("Weekday") + std::to_string(i), weekdays[i],
                             {x, headerY}, {cell.x, 40}, Theme::TEXT_MIN, Theme::GOLD_DEEP,
                             Theme::TITLE_FACE, true);
        }
        // Six rows of seven cells: 6 * 64 + 5 * 6 = 414 high and 7 * 76 + 6 * 6 = 568 wide.
        const float gridH = 6 * cell.y + 5 * spacing.y;
        const float gridTop = headerY - 30;
        GameObject* gridNode =
            UiFactory::Node(card, "Days", {0, gridTop - gridH / 2}, {7 * cell.x + 6 * spacing.x, gridH});
        auto* grid = gridNode->AddComponent<engine::GridLayout>();
        grid->cellSize = cell;
        grid->spacing = spacing;
        grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        grid->constraintCount = 7;
        grid->alignment = engine::GridLayout::Alignment::MiddleCenter;
        engine::Ref<CalendarDialog> ref(dialog);
        for (int32_t c = 0; c < CalendarDialog::CELLS; ++c) {
            GameObject* node = UiFactory::Node(gridNode, "Cell_" + std::to_string(c), {}, cell);
            auto* hit = node->AddComponent<Image>();
            // A transparent image the size of the cell takes the press, so the corners around the
            // 58-wide circle count too.
            hit->color = engine::Color(1, 1, 1, 0);
            hit->raycastTarget = true;
            auto* face = UiFactory::Panel(node, "Face", {0, 0}, {58, 58}, Theme::PARCHMENT,
                                          Image::Shape::Circle);
            dialog->faces.emplace_back(face);
            auto* ring = UiFactory::Panel(node, "Chosen", {0, 0}, {66, 66}, Theme::GOLD_DEEP,
                                          Image::Shape::Ring);
            ring->ringThickness = 4;
            ring->gameObject()->SetActive(false);
            dialog->rings.emplace_back(ring);
            auto* number = UiFactory::Label(node, "Number", "", {0, 1}, {cell.x, 44},
                                            Theme::TEXT_MIN, Theme::INK, Theme::LETTER_FACE, true);
            number->wrap = false;
            dialog->numbers.emplace_back(number);
            // c is copied because the click comes after the loop has ended; ref is tested before
            // use.
            node->AddComponent<engine::Button>()->onClick.Add([ref, c] {
                if (ref) ref->OnCellClick(c);
            });
        }
        const float countY = gridTop - gridH - 40;
        dialog->countText = UiFactory::Label(card, "Count", "", {0, countY}, {inner, 44},
                                             Theme::TEXT_SMALL, Theme::GOLD_DEEP);
        UiFactory::Ornament(card, "Rule", {0, countY - 44}, 300);
        dialog->referenceText = UiFactory::Label(card, "Reference", "", {0, countY - 90},
                                                 {inner, 44}, Theme::TEXT_SMALL, Theme::INK,
                                                 Theme::TITLE_FACE, true);
        dialog->verseText = UiFactory::Label(card, "Verse", "", {0, countY - 200}, {inner, 170},
                                             Theme::TEXT_SMALL, Theme::INK_SOFT);
        dialog->verseText->lineSpacing = 1.1f;

        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        // Two buttons and the gap between them fill the inner width exactly, with centres (w +
        // GAP_M) / 2 either side of the middle.
        const float w = (inner - Theme::GAP_M) / 2;
        auto* play = UiFactory::LabelButton(card, "Play", "Play it", {-(w + Theme::GAP_M) / 2, buttonY},
                                            {w, Theme::BUTTON_HEIGHT});
        play->onClick.Add([ref] {
            if (ref) ref->OnPlayClick();
        });
        dialog->playButton = play;
        auto* close = UiFactory::LabelButton(card, "Close", "Close", {(w + Theme::GAP_M) / 2, buttonY},
                                             {w, Theme::BUTTON_HEIGHT},
                                             UiFactory::ButtonStyle::Secondary);
        close->onClick.Add([ref] {
            if (ref) ref->OnCloseClick();
        });
        // A landscape canvas: the month on the left, the chosen day and the buttons on the right.
        const Vec2 wide{1220, 640};
        // (640 - 1180) / 2 = -270 carries the old top edge at 590 to the new one at 320. Its
        // negative does the same for the lower edge, so the buttons keep their distance from it.
        const float fromTop = (wide.y - cardSize.y) / 2;
        // The shift 200 - countY puts Count at height 200 and leaves Rule and Reference the same
        // distances below it. Verse gets a place and size of its own.
        UiFactory::Rearrange(
            dialog->gameObject(),
            {wide,
             {{{"Title", "Weekday*", "Days"}, {-295, fromTop}},
              {{"Count", "Rule", "Reference"}, {300, 200 - countY}},
              {{"Play", "Close"}, {300, -fromTop}}},
             {{"Verse", {300, 0}, {500, 170}}}});
        return dialog->gameObject();
    });
}
