#include "scenes/StatisticsCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/StatisticsDialog.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/ShapeLayout.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {
// The card's size on a landscape canvas.
constexpr Vec2 WIDE{1200, 640};
// The height of the figures' labels on the tall and on the wide card.
constexpr float TALL_FIGURES = 545;
constexpr float WIDE_FIGURES = 460;
}  // namespace

engine::Template StatisticsCard::Template() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{660, 1200};
        auto* dialog = UiFactory::DialogCard<StatisticsDialog>(parent, "StatisticsDialog", cardSize,
                                                               "Statistics");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        const float top = cardSize.y / 2;

        // The figures: names on the left, values on the right, one a line.
        const float figuresY = top - 397;
        auto* names =
            UiFactory::Label(card, "FigureNames", "", {-70, figuresY}, {400, TALL_FIGURES}, Theme::TEXT_MIN,
                             Theme::INK_SOFT, Theme::TITLE_FACE, false, engine::TextAlign::Left);
        auto* values =
            UiFactory::Label(card, "FigureValues", "", {200, figuresY}, {140, TALL_FIGURES}, Theme::TEXT_MIN,
                             Theme::INK, Theme::TITLE_FACE, true, engine::TextAlign::Right);
        names->wrap = false;
        values->wrap = false;
        dialog->namesText = names;
        dialog->valuesText = values;

        // The books: 6 rows of 11 bars, each filled from the bottom by its share.
        const Vec2 cell{44, 46};
        GameObject* chart = UiFactory::Node(card, "BookChart", {0, figuresY - 428}, {594, 316});
        auto* grid = chart->AddComponent<engine::GridLayout>();
        grid->cellSize = cell;
        grid->spacing = {11, 8};
        grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        grid->constraintCount = 11;
        grid->alignment = engine::GridLayout::Alignment::MiddleCenter;
        dialog->barColor = Theme::PARCHMENT_DEEP;
        dialog->chosenColor = Theme::GOLD_DEEP.WithAlpha(0.4f);
        engine::Ref<StatisticsDialog> ref(dialog);
        for (int32_t w = 1; w <= StatisticsDialog::BOOKS; ++w) {
            GameObject* bar = UiFactory::Node(chart, "Book_" + std::to_string(w), {}, cell);
            auto* back = bar->AddComponent<Image>();
            back->shape = Image::Shape::RoundedRectangle;
            back->cornerRadius = 8;
            back->color = Theme::PARCHMENT_DEEP;
            back->raycastTarget = true;
            dialog->barBacks.emplace_back(back);
            auto* fill = UiFactory::Panel(bar, "Fill", {0, 0}, cell,
                                          w <= 39 ? Theme::GOLD : Theme::GOLD_DEEP,
                                          Image::Shape::RoundedRectangle, 8);
            fill->fillMethod = Image::FillMethod::Vertical;
            fill->fillOrigin = 0;
            fill->fillAmount = 0;
            dialog->bars.emplace_back(fill);
            bar->AddComponent<engine::Button>()->onClick.Add([ref, w] {
                if (ref) ref->SelectBook(w);
            });
        }
        dialog->bookText = UiFactory::Label(card, "BookLine", "", {0, figuresY - 623}, {580, 40},
                                            Theme::TEXT_SMALL, Theme::GOLD_DEEP);

        const float buttonY = -top + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        auto* close = UiFactory::LabelButton(card, "Close", "Close", {0, buttonY},
                                             {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT});
        close->onClick.Add([ref] {
            if (ref) ref->OnCloseClick();
        });
        // A landscape canvas gets a wide card: the figures on the left, the books' chart, its
        // line and Close on the right.
        engine::Ref<GameObject> root(dialog->gameObject());
        ShapeLayout::Attach(dialog->gameObject(), [root, cardSize](Vec2 canvas) {
            GameObject* r = root.Get();
            GameObject* c = r ? r->FindChild("Card") : nullptr;
            if (!c) return;
            const bool wide = ShapeLayout::IsLandscape(canvas);
            const Vec2 size = wide ? WIDE : cardSize;
            c->SetSize(size);
            if (GameObject* rim = r->FindChild("Rim")) rim->SetSize(size + Vec2{8, 8});
            if (GameObject* shadow = r->FindChild("Shadow")) shadow->SetSize(size + Vec2{16, 16});
            const float t = size.y / 2;
            auto at = [c](const char* name, Vec2 pos) {
                if (GameObject* o = c->FindChild(name)) o->SetLocalPosition(pos);
            };
            const float closeY = -t + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
            // The figures' column: taller in portrait, under the title over them in landscape.
            for (const char* name : {"FigureNames", "FigureValues"}) {
                if (GameObject* o = c->FindChild(name)) {
                    o->SetSize({o->size().x, wide ? WIDE_FIGURES : TALL_FIGURES});
                }
            }
            if (wide) {
                // The title heads the figures, clear of the chart.
                at("Title", {-size.x / 4 + 40, UiFactory::CardTitleY(size)});
                at("FigureNames", {-size.x / 4 - 60, -45});
                at("FigureValues", {-size.x / 4 + 200, -45});
                at("BookChart", {size.x / 4 - 10, 30});
                at("BookLine", {size.x / 4 - 10, -155});
                at("Close", {size.x / 4 - 10, closeY});
            } else {
                at("Title", {0, UiFactory::CardTitleY(size)});
                at("FigureNames", {-70, t - 360});
                at("FigureValues", {200, t - 360});
                at("BookChart", {0, t - 750});
                at("BookLine", {0, t - 945});
                at("Close", {0, closeY});
            }
            UiFactory::ApplyCardFit(r, canvas);
        });
        return dialog->gameObject();
    });
}
