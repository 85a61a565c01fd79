/*
 * Builds the milestone emblem and the two dialogs that show it, wiring each part into the fields
 * of the component that drives it. Both dialog functions return a template whose lambda does the
 * building when it is instantiated, under the parent it is given. Texts that depend on progress
 * are left empty here for the dialogs to fill. The button callbacks reach their dialog through a
 * Ref, so a press after the dialog is gone does nothing.
 */
#include "scenes/MilestonesCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MilestoneDialog.h"
#include "menus/MilestonesDialog.h"
#include "progress/Milestones.h"
#include "scenes/MenuScreen.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/MilestoneEmblem.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

// Every measure is a fraction of d, so one builder serves the 110 wide tiles and the 200 wide
// card. The parts start in the earned colours with a star and no mark; the component holds what it
// needs to show another state.
MilestoneEmblem* MilestonesCard::Emblem(GameObject* parent, Vec2 pos, float d) {
    GameObject* node = UiFactory::Node(parent, "Emblem", pos, {d, d});
    auto* emblem = node->AddComponent<MilestoneEmblem>();
    emblem->disc = UiFactory::Panel(node, "Disc", {0, 0}, {d * 0.86f, d * 0.86f}, Theme::GOLD,
                                    Image::Shape::Circle);
    emblem->rim = UiFactory::Panel(node, "Rim", {0, 0}, {d * 0.86f, d * 0.86f}, Theme::GOLD_DEEP,
                                   Image::Shape::Ring);
    emblem->rim->ringThickness = d * 0.06f;
    emblem->icon = UiFactory::Icon(node, "Picture", "star", {0, 0}, d * 0.56f, Theme::INK);
    // The mark's letters scale with the emblem but never go below TEXT_MIN: 0.26 of the diameter
    // gives 28.6 at 110 and 52 at 200, before that floor is applied.
    emblem->mark = UiFactory::Label(node, "Mark", "", {0, 1}, {d * 0.8f, d * 0.4f},
                                    std::max(Theme::TEXT_MIN, d * 0.26f), Theme::INK,
                                    Theme::LETTER_FACE, true);
    emblem->mark->wrap = false;
    // The arc takes the full diameter while the disc and rim take 0.86 of it, so it runs outside
    // them: 110 against 94.6 on a tile.
    auto* arc = UiFactory::Panel(node, "Progress", {0, 0}, {d, d}, Theme::GOLD, Image::Shape::Ring);
    arc->ringThickness = d * 0.05f;
    arc->fillMethod = Image::FillMethod::Radial360;
    arc->fillOrigin = 2;
    emblem->progressArc = arc;
    using K = Milestones::Kind;
    // The kind's numeric value is the index into both arrays, so a colour and its picture stay
    // paired. A kind without a call below gets neither from this builder.
    auto set = [emblem](K kind, engine::Color color, const char* picture) {
        emblem->discColors[static_cast<size_t>(kind)] = color;
        emblem->pictures[static_cast<size_t>(kind)] = picture;
    };
    set(K::Book, Theme::GOLD_PALE, "open_book");
    set(K::Division, Theme::GOLD, "open_book");
    set(K::Bible, Theme::READY_FACE, "ornament_cross");
    set(K::Run, engine::Color::Hex(0xE9B872), "flame");
    set(K::Words, Theme::SUCCESS_PALE, "star");
    set(K::Extras, engine::Color::Hex(0xCFDCEB), "sparkle");
    set(K::Month, engine::Color::Hex(0xE8CFC4), "calendar");
    emblem->earnedRim = Theme::GOLD_DEEP;
    emblem->lockedRim = Theme::PARCHMENT_DEEP;
    emblem->lockedDisc = Theme::PARCHMENT;
    emblem->earnedInk = Theme::INK;
    emblem->lockedInk = Theme::INK_MUTED;
    return emblem;
}

// Positions are worked out from both ends of the card: the count hangs from the title, the detail
// lines stand on the Close button, and the tiles take the height left between. Changing the card's
// height therefore changes only the list.
engine::Template MilestonesCard::Template() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{680, 1180};
        auto* dialog = UiFactory::DialogCard<MilestonesDialog>(parent, "MilestonesDialog",
                                                               cardSize, "Milestones");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        const float inner = cardSize.x - 2 * Theme::PADDING;
        const float titleY = UiFactory::CardTitleY(cardSize);
        dialog->countText = UiFactory::Label(card, "Count", "", {0, titleY - 80}, {inner, 44},
                                             Theme::TEXT_SMALL, Theme::GOLD_DEEP);
        // The card's centre is y 0, so its foot is at -590; this leaves exactly PADDING between
        // the foot and the button's lower edge.
        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        const float detailY = buttonY + Theme::BUTTON_HEIGHT / 2 + 90;
        // The count, 44 high and centred 80 under the title, ends 102 below titleY, so the list
        // begins 10 under it.
        const float listTop = titleY - 112;
        const float listBottom = detailY + 70;
        // VerticalList takes a centre and a size, hence the mean of the two edges and their
        // difference.
        engine::ScrollView* view = MenuScreen::VerticalList(
            card, "Tiles", {0, (listTop + listBottom) / 2}, {inner + 20, listTop - listBottom});
        GameObject* content = view->content.Get();
        const Vec2 tile{146, 196};
        auto* grid = content->AddComponent<engine::GridLayout>();
        grid->cellSize = tile;
        grid->spacing = {4, 8};
        grid->paddingTop = 12;
        grid->paddingBottom = 12;
        grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        // Four tiles and three gaps need 4 * 146 + 3 * 4 = 596, which also fits the 600 wide list
        // of the landscape arrangement. A wider tile or gap has to be checked against both.
        grid->constraintCount = 4;
        grid->alignment = engine::GridLayout::Alignment::UpperCenter;
        grid->fitContent = true;
        engine::Ref<MilestonesDialog> ref(dialog);
        const auto& all = Milestones::All();
        // Rings, emblems and names each gain one entry per pass, in the order of
        // Milestones::All(). The same index thus names one milestone in all three lists and in
        // Choose, so no pass may skip a list.
        for (size_t i = 0; i < all.size(); ++i) {
            GameObject* node = UiFactory::Node(content, "Tile_" + all[i].id, {}, tile);
            auto* hit = node->AddComponent<Image>();
            // Fully transparent, but it covers the whole tile, so a press between the picture and
            // the name counts too.
            hit->color = engine::Color(1, 1, 1, 0);
            hit->raycastTarget = true;
            auto* ring = UiFactory::Panel(node, "Chosen", {0, 0}, tile, Theme::GOLD_PALE.WithAlpha(0.5f),
                                          Image::Shape::RoundedRectangle, 20);
            ring->gameObject()->SetActive(false);
            dialog->rings.emplace_back(ring);
            dialog->emblems.emplace_back(Emblem(node, {0, 36}, 110));
            auto* name = UiFactory::Label(node, "Name", all[i].title, {0, -62}, {tile.x - 4, 70},
                                          Theme::TEXT_MIN, Theme::INK);
            name->lineSpacing = 0.95f;
            dialog->names.emplace_back(name);
            const int32_t index = static_cast<int32_t>(i);
            // The index is captured by value: each button keeps its own number after the loop has
            // moved on.
            node->AddComponent<engine::Button>()->onClick.Add([ref, index] {
                if (ref) ref->Choose(index);
            });
        }
        dialog->detailTitle = UiFactory::Label(card, "DetailTitle", "", {0, detailY + 28},
                                               {inner, 44}, Theme::TEXT_SMALL, Theme::INK,
                                               Theme::TITLE_FACE, true);
        dialog->detailText = UiFactory::Label(card, "Detail", "", {0, detailY - 30}, {inner, 76},
                                              Theme::TEXT_MIN, Theme::INK_SOFT);
        auto* close = UiFactory::LabelButton(card, "Close", "Close", {0, buttonY},
                                             {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT});
        close->onClick.Add([ref] {
            if (ref) ref->OnCloseClick();
        });
        // A landscape canvas: the tiles under the title on the left, the chosen milestone and
        // Close on the right.
        const Vec2 wide{1220, 640};
        // (640 - 1180) / 2 = -270, how far the card's top edge comes down. Adding it keeps the
        // title and count at their distance from the top, and the opposite shift lifts Close with
        // the foot.
        const float fromTop = (wide.y - cardSize.y) / 2;
        const float wideListTop = titleY + fromTop - 112;
        const float wideListBottom = -wide.y / 2 + Theme::PADDING;
        UiFactory::Rearrange(
            dialog->gameObject(),
            {wide,
             {{{"Title", "Count"}, {-295, fromTop}}, {{"Close"}, {300, -fromTop}}},
             {{"Tiles",
               {-295, (wideListTop + wideListBottom) / 2},
               {600, wideListTop - wideListBottom}},
              {"DetailTitle", {300, 88}, {520, 44}},
              {"Detail", {300, 20}, {520, 76}}}});
        return dialog->gameObject();
    });
}

// The parts are stacked downwards from the title: the 200 wide emblem covers 90 to 290 below
// titleY and the name starts at 300. A larger emblem would need the three texts moved as well.
engine::Template MilestonesCard::EarnedTemplate() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{Theme::DIALOG_WIDTH, 720};
        auto* dialog = UiFactory::DialogCard<MilestoneDialog>(parent, "MilestoneDialog", cardSize,
                                                              "Milestone earned");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        const float inner = cardSize.x - 2 * Theme::PADDING;
        const float titleY = UiFactory::CardTitleY(cardSize);
        dialog->emblem = Emblem(card, {0, titleY - 190}, 200);
        dialog->nameText = UiFactory::Label(card, "Name", "", {0, titleY - 330}, {inner, 60},
                                            Theme::TEXT_HEADING, Theme::INK, Theme::TITLE_FACE);
        dialog->goalText = UiFactory::Label(card, "Goal", "", {0, titleY - 400}, {inner, 80},
                                            Theme::TEXT_SMALL, Theme::INK_SOFT);
        dialog->dateText = UiFactory::Label(card, "Date", "", {0, titleY - 460}, {inner, 44},
                                            Theme::TEXT_SMALL, Theme::GOLD_DEEP);
        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        auto* close = UiFactory::LabelButton(card, "Close", "Close", {0, buttonY},
                                             {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT});
        engine::Ref<MilestoneDialog> ref(dialog);
        close->onClick.Add([ref] {
            if (ref) ref->OnCloseClick();
        });
        return dialog->gameObject();
    });
}
