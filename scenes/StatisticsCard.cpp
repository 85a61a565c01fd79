#include "scenes/StatisticsCard.h"

#include "content/BookMakerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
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
constexpr Vec2 WIDE{1200, 660};
// The card's size on a portrait canvas.
constexpr Vec2 NARROW{660, 1200};
// The figures' type and the room between their lines (a line of 30 pixel type every 46).
constexpr float FIGURE_TYPE = Theme::TEXT_SMALL;
constexpr float FIGURE_SPACING = 1.55f;
constexpr float FIGURE_SPACING_WIDE = 1.4f;
// The chart: a division's name on the left, its books' bars to the right, at most 11 a line.
constexpr float LABEL_WIDTH = 196;
constexpr int BARS_PER_LINE = 11;
constexpr Vec2 BAR{30, 40};
constexpr float BAR_GAP = 6;
// A line of bars every ROW_PITCH (narrow card) or ROW_PITCH_WIDE.
constexpr float ROW_PITCH = 56;
constexpr float ROW_PITCH_WIDE = 48;
constexpr float CHART_WIDTH = LABEL_WIDTH + BARS_PER_LINE * BAR.x + (BARS_PER_LINE - 1) * BAR_GAP;
// Between the two columns of a wide card's pages.
constexpr float COLUMN_GAP = 60;

// A wide card's chart, in two columns, takes at most this many bars a line.
constexpr int BARS_PER_LINE_WIDE = 7;

// The width of a chart column of at most `perLine` bars a line.
constexpr float ColumnWidth(int perLine) {
    return LABEL_WIDTH + static_cast<float>(perLine) * (BAR.x + BAR_GAP) - BAR_GAP;
}

// The first division of the New Testament (Gospels): a wide chart starts its second column there.
constexpr int32_t NEW_TESTAMENT = 6;

// Places the division labels and bars of the chart from its top, a line every `pitch`, in one
// column or (wide) the Old Testament's divisions left and the New's right; returns the chart's
// height.
float LayChart(GameObject* chart, float pitch, bool twoColumns) {
    const int perLineMax = twoColumns ? BARS_PER_LINE_WIDE : BARS_PER_LINE;
    const float width = ColumnWidth(perLineMax);
    float y = 0, tallest = 0;
    float left = twoColumns ? -width - COLUMN_GAP / 2 : -width / 2;
    int32_t world = 1;
    for (int32_t d = 1; d < BookMakerEx::DIVISION_COUNT; ++d) {
        if (twoColumns && d == NEW_TESTAMENT) {
            tallest = y;
            y = 0;
            left = COLUMN_GAP / 2;
        }
        const int32_t books = BookMakerEx::divisions[static_cast<size_t>(d)];
        const int lines = (books + perLineMax - 1) / perLineMax;
        if (GameObject* label = chart->FindChild("Division_" + std::to_string(d))) {
            label->SetLocalPosition({left + LABEL_WIDTH / 2, -y - pitch / 2});
        }
        // A division of more than one line splits its books evenly over them.
        const int32_t perLine = (books + lines - 1) / lines;
        for (int32_t b = 0; b < books; ++b, ++world) {
            const int line = b / perLine;
            const int col = b % perLine;
            const float x = left + LABEL_WIDTH + BAR.x / 2 +
                            static_cast<float>(col) * (BAR.x + BAR_GAP);
            if (GameObject* bar = chart->FindChild("Book_" + std::to_string(world))) {
                bar->SetLocalPosition({x, -y - static_cast<float>(line) * pitch - pitch / 2});
            }
        }
        y += static_cast<float>(lines) * pitch;
    }
    return std::max(y, tallest);
}

// One of the two tabs over the pages.
engine::Button* Tab(GameObject* card, const std::string& name, const std::string& text, Vec2 pos,
                    engine::Image*& face, engine::Text*& label) {
    GameObject* tab = UiFactory::Node(card, name, pos, {Theme::BUTTON_WIDTH / 2 + 40, Theme::TOUCH_MIN});
    face = tab->AddComponent<Image>();
    face->shape = Image::Shape::RoundedRectangle;
    face->cornerRadius = Theme::TOUCH_MIN / 2;
    face->raycastTarget = true;
    auto* button = tab->AddComponent<engine::Button>();
    button->targetGraphic = face;
    label = UiFactory::Label(tab, "Label", text, {0, 2}, {Theme::BUTTON_WIDTH / 2 + 20, 60},
                             Theme::TEXT_SMALL + 2, Theme::INK, Theme::LETTER_FACE, true);
    label->wrap = false;
    return button;
}

}  // namespace

engine::Template StatisticsCard::Template() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize = NARROW;
        auto* dialog = UiFactory::DialogCard<StatisticsDialog>(parent, "StatisticsDialog", cardSize,
                                                               "Statistics");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        engine::Ref<StatisticsDialog> ref(dialog);

        // The tabs: the figures, or the books.
        engine::Image* face = nullptr;
        engine::Text* label = nullptr;
        Tab(card, "FiguresTab", "Figures", {}, face, label)->onClick.Add([ref] {
            if (ref) {
                ref->PlayButton();
                ref->ShowPage(false);
            }
        });
        dialog->figuresTab = face;
        dialog->figuresTabText = label;
        Tab(card, "BooksTab", "Books", {}, face, label)->onClick.Add([ref] {
            if (ref) {
                ref->PlayButton();
                ref->ShowPage(true);
            }
        });
        dialog->booksTab = face;
        dialog->booksTabText = label;
        dialog->tabFace = Theme::INK;
        dialog->tabText = Theme::ON_INK;
        dialog->otherTabFace = Theme::PARCHMENT_DEEP;
        dialog->otherTabText = Theme::INK;

        // The figures: names on the left, values on the right, one a line.
        GameObject* figures = UiFactory::Node(card, "FiguresPage", {}, {594, 760});
        dialog->figuresPage = figures;
        auto* names =
            UiFactory::Label(figures, "FigureNames", "", {-70, 0}, {440, 760}, FIGURE_TYPE,
                             Theme::INK_SOFT, Theme::TITLE_FACE, false, engine::TextAlign::Left);
        auto* values =
            UiFactory::Label(figures, "FigureValues", "", {227, 0}, {140, 760}, FIGURE_TYPE,
                             Theme::INK, Theme::TITLE_FACE, true, engine::TextAlign::Right);
        auto* names2 =
            UiFactory::Label(figures, "FigureNames2", "", {}, {440, 760}, FIGURE_TYPE,
                             Theme::INK_SOFT, Theme::TITLE_FACE, false, engine::TextAlign::Left);
        auto* values2 =
            UiFactory::Label(figures, "FigureValues2", "", {}, {140, 760}, FIGURE_TYPE,
                             Theme::INK, Theme::TITLE_FACE, true, engine::TextAlign::Right);
        for (engine::Text* column : {names, values, names2, values2}) {
            column->wrap = false;
            column->lineSpacing = FIGURE_SPACING;
            column->verticalAlignment = engine::TextVerticalAlign::Top;
        }
        dialog->namesText = names;
        dialog->valuesText = values;
        dialog->namesText2 = names2;
        dialog->valuesText2 = values2;

        // The books, grouped by division: its name, then a bar per book filled from the bottom
        // by its share.
        GameObject* books = UiFactory::Node(card, "BooksPage", {}, {CHART_WIDTH, 760});
        dialog->booksPage = books;
        GameObject* chart = UiFactory::Node(books, "BookChart", {}, {CHART_WIDTH, 10});
        for (int32_t d = 1; d < BookMakerEx::DIVISION_COUNT; ++d) {
            auto* name = UiFactory::Label(chart, "Division_" + std::to_string(d),
                                          std::string(BookMakerEx::divisionNames[static_cast<size_t>(d)]),
                                          {}, {LABEL_WIDTH - 8, 40}, Theme::TEXT_MIN,
                                          Theme::GOLD_DEEP, Theme::TITLE_FACE, false,
                                          engine::TextAlign::Left);
            name->wrap = false;
        }
        dialog->barColor = Theme::PARCHMENT_DEEP;
        dialog->chosenColor = Theme::GOLD_DEEP.WithAlpha(0.4f);
        for (int32_t w = 1; w <= StatisticsDialog::BOOKS; ++w) {
            GameObject* bar = UiFactory::Node(chart, "Book_" + std::to_string(w), {}, BAR);
            auto* back = bar->AddComponent<Image>();
            back->shape = Image::Shape::RoundedRectangle;
            back->cornerRadius = 6;
            back->color = Theme::PARCHMENT_DEEP;
            back->raycastTarget = true;
            dialog->barBacks.emplace_back(back);
            auto* fill = UiFactory::Panel(bar, "Fill", {0, 0}, BAR,
                                          w <= 39 ? Theme::GOLD : Theme::GOLD_DEEP,
                                          Image::Shape::RoundedRectangle, 6);
            fill->fillMethod = Image::FillMethod::Vertical;
            fill->fillOrigin = 0;
            fill->fillAmount = 0;
            dialog->bars.emplace_back(fill);
            bar->AddComponent<engine::Button>()->onClick.Add([ref, w] {
                if (ref) ref->SelectBook(w);
            });
        }
        dialog->bookText = UiFactory::Label(books, "BookLine", "", {}, {CHART_WIDTH, 44},
                                            Theme::TEXT_SMALL, Theme::GOLD_DEEP);

        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        auto* close = UiFactory::LabelButton(card, "Close", "Close", {0, buttonY},
                                             {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT});
        close->onClick.Add([ref] {
            if (ref) ref->OnCloseClick();
        });
        // A landscape canvas gets a wide card: each page in two columns, Close beside the tabs.
        engine::Ref<GameObject> root(dialog->gameObject());
        ShapeLayout::Attach(dialog->gameObject(), [root, ref](Vec2 canvas) {
            GameObject* r = root.Get();
            GameObject* c = r ? r->FindChild("Card") : nullptr;
            if (!c || !ref) return;
            const bool wide = ShapeLayout::IsLandscape(canvas);
            const Vec2 size = wide ? WIDE : NARROW;
            c->SetSize(size);
            if (GameObject* rim = r->FindChild("Rim")) rim->SetSize(size + Vec2{8, 8});
            if (GameObject* shadow = r->FindChild("Shadow")) shadow->SetSize(size + Vec2{16, 16});
            const float t = size.y / 2;
            auto at = [](GameObject* parentNode, const char* name, Vec2 pos) {
                if (GameObject* o = parentNode->FindChild(name)) o->SetLocalPosition(pos);
            };
            at(c, "Title", {0, UiFactory::CardTitleY(size)});
            const float closeY = -t + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
            GameObject* figuresNode = c->FindChild("FiguresPage");
            GameObject* booksNode = c->FindChild("BooksPage");
            GameObject* chartNode = booksNode ? booksNode->FindChild("BookChart") : nullptr;
            if (!figuresNode || !booksNode || !chartNode) return;
            const float chartH = LayChart(chartNode, wide ? ROW_PITCH_WIDE : ROW_PITCH, wide);
            // The tabs under the title (a wide card puts Close on their line, at its right);
            // a page hangs from under them.
            const float tabsY = t - (wide ? 180 : 200);
            const float tabsX = wide ? -size.x / 2 + Theme::PADDING + Theme::BUTTON_WIDTH / 4 + 20
                                     : -(Theme::BUTTON_WIDTH / 4 + 24);
            at(c, "FiguresTab", {tabsX, tabsY});
            at(c, "BooksTab", {tabsX + Theme::BUTTON_WIDTH / 2 + 48, tabsY});
            at(c, "Close", wide ? Vec2{size.x / 2 - Theme::PADDING - Theme::BUTTON_WIDTH * 0.35f, tabsY}
                                : Vec2{0, closeY});
            const float pageTop = tabsY - Theme::TOUCH_MIN / 2 - 30;
            figuresNode->SetLocalPosition({0, pageTop});
            booksNode->SetLocalPosition({0, pageTop});
            // The figures' columns hang from the page's top: one column, or two side by side.
            // (A names label is 440 wide and a values label 140, each placed by its centre.)
            const float edge = size.x / 2 - Theme::PADDING - 20;
            const struct {
                const char* name;
                float x;
            } columns[] = {{"FigureNames", wide ? -edge + 220 : -70},
                           {"FigureValues", wide ? -COLUMN_GAP / 2 - 70 : 220},
                           {"FigureNames2", COLUMN_GAP / 2 + 220},
                           {"FigureValues2", edge - 70}};
            for (const auto& column : columns) {
                if (GameObject* o = figuresNode->FindChild(column.name)) {
                    o->SetLocalPosition({column.x, -380});
                    o->GetComponent<engine::Text>()->lineSpacing =
                        wide ? FIGURE_SPACING_WIDE : FIGURE_SPACING;
                }
            }
            ref->SetSplitFigures(wide);
            // The chart hangs from the books page's top, its line under it.
            chartNode->SetLocalPosition({0, 0});
            at(booksNode, "BookLine", {0, -chartH - 30});
            ref->ShowPage(ref->showingBooks);
            UiFactory::ApplyCardFit(r, canvas);
        });
        return dialog->gameObject();
    });
}
