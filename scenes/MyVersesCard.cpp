/*
 * Builds the dialog that lists kept verses, together with a second template for its rows. The
 * outer lambda makes the card, list, empty line and Close, then hands the dialog the list's
 * content, the row width and the row template. The rows themselves are not made here, so the list
 * is empty when the template returns.
 */
#include "scenes/MyVersesCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MyVersesDialog.h"
#include "scenes/MenuScreen.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

engine::Template MyVersesCard::Template() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{660, 1180};
        auto* dialog =
            UiFactory::DialogCard<MyVersesDialog>(parent, "MyVersesDialog", cardSize, "My verses");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        const float inner = cardSize.x - 2 * Theme::PADDING;
        const float titleY = UiFactory::CardTitleY(cardSize);
        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        // The list fills what lies between the title and the Close button, ending GAP_M above the
        // button's upper edge.
        const float listTop = titleY - 70;
        const float listBottom = buttonY + Theme::BUTTON_HEIGHT / 2 + Theme::GAP_M;
        engine::ScrollView* view = MenuScreen::VerticalList(
            card, "List", {0, (listTop + listBottom) / 2}, {inner + 20, listTop - listBottom});
        dialog->content = view->content.Get();
        dialog->width = inner;
        dialog->emptyText = UiFactory::Label(
            card, "Empty", "No verses kept yet. Tap the heart on a finished verse to keep it here.",
            {0, (listTop + listBottom) / 2 + 100}, {inner - 40, 160}, Theme::TEXT_BODY,
            Theme::INK_SOFT);
        // This lambda is kept by the dialog and used after the outer one has returned, so inner is
        // captured by value. Reference, text and buttons all start at y 0 and overlap until they
        // are placed; the band stretches with the row, so it follows a new row height.
        dialog->rowTemplate = engine::Template([inner](GameObject* content) -> GameObject* {
            GameObject* row = UiFactory::Node(content, "Verse", {0, 0}, {inner, 200});
            UiFactory::Panel(row, "Band", {0, 0}, {inner, 200}, Theme::PARCHMENT,
                             Image::Shape::RoundedRectangle, 24)
                ->gameObject()
                ->AddComponent<engine::RectLayout>()
                ->Stretch();
            UiFactory::Label(row, "Reference", "", {0, 0}, {inner - 48, 44}, Theme::TEXT_SMALL,
                             Theme::GOLD_DEEP, Theme::TITLE_FACE, true);
            auto* text = UiFactory::Label(row, "Text", "", {0, 0}, {inner - 48, 40},
                                          Theme::TEXT_SMALL, Theme::INK, Theme::TITLE_FACE, false,
                                          engine::TextAlign::Left);
            text->lineSpacing = 1.1f;
            // Two buttons and the gap fill the text's width. With inner 600 and a gap of 20, w is
            // (552 - 20) / 2 = 266 and the centres are at -143 and 143, so the outer edges reach
            // -276 and 276.
            const float w = (inner - 48 - Theme::GAP_M) / 2;
            UiFactory::LabelButton(row, "Copy", "Copy", {-(w + Theme::GAP_M) / 2, 0},
                                   {w, Theme::TOUCH_MIN}, UiFactory::ButtonStyle::Secondary);
            UiFactory::LabelButton(row, "Remove", "Remove", {(w + Theme::GAP_M) / 2, 0},
                                   {w, Theme::TOUCH_MIN}, UiFactory::ButtonStyle::Secondary);
            return row;
        });
        auto* close = UiFactory::LabelButton(card, "Close", "Close", {0, buttonY},
                                             {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT});
        engine::Ref<MyVersesDialog> ref(dialog);
        close->onClick.Add([ref] {
            if (ref) ref->OnCloseClick();
        });
        // A landscape canvas: the title and Close on the left, the list on the right.
        const Vec2 wide{1040, 640};
        const float wideListH = wide.y - 2 * Theme::PADDING;
        // Close is shifted up by (1180 - 640) / 2 = 270 to follow the card's foot, while the other
        // parts get new places and sizes. The list keeps its width of inner + 20, so rows made at
        // width inner fit both arrangements.
        UiFactory::Rearrange(dialog->gameObject(),
                             {wide,
                              {{{"Close"}, {-330, (cardSize.y - wide.y) / 2}}},
                              {{"Title", {-330, UiFactory::CardTitleY(wide)}, {300, 70}},
                               {"List", {170, 0}, {inner + 20, wideListH}},
                               {"Empty", {170, 100}, {inner - 40, 160}}}});
        return dialog->gameObject();
    });
}
