#include "scenes/SelectWorld.h"

#include <algorithm>
#include <cmath>

#include <string>

#include "content/BookMakerEx.h"
#include "content/SceneNames.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "menus/Book.h"
#include "menus/Division.h"
#include "menus/DivisionChild.h"
#include "menus/DivisionsController.h"
#include "menus/MenuText.h"
#include "menus/ModeController.h"
#include "menus/PagerButtons.h"
#include "menus/SnapScrollRect.h"
#include "scenes/CommonDialogs.h"
#include "scenes/MenuDialogs.h"
#include "scenes/MenuScreen.h"
#include "scenes/UiFactory.h"
#include "ui/ShapeLayout.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

constexpr float PAGE_HEIGHT = 860;
constexpr Vec2 BOOK_SIZE{300, 88};
// The welcome panel on the Introduction's page.
constexpr float WELCOME_WIDTH = 600;
constexpr float WELCOME_HEIGHT = 400;

// Lays a book button's parts out for a cell of the given size.
void FitBook(GameObject* root, Vec2 size) {
    auto part = [root](const char* name, Vec2 pos, Vec2 partSize) {
        if (GameObject* o = root->FindChild(name)) {
            o->SetLocalPosition(pos);
            if (partSize.x > 0) o->SetSize(partSize);
        }
    };
    part("Shadow", {0, -4}, size + Vec2{2, 2});
    part("Rim", {}, size);
    part("Face", {}, size - Vec2{4, 4});
    const float lift = size.y >= BOOK_SIZE.y ? 12.0f : size.y >= 76 ? 10.0f : 9.0f;
    const float gap = size.y >= 76 ? 34.0f : 30.0f;
    part("Name", {0, lift}, {size.x - 10, 40});
    part("Progress", {0, lift - gap}, {size.x - 24, 30});
    part("TopLine", {0, size.y / 2 + 3}, {size.x, 2});
    part("Done", {size.x / 2 - 22, size.y / 2 - 20}, {});
    // The name and the progress stay on one line in the new width: each starts again from its
    // full size and shrinks only as far as it must.
    for (const char* name : {"Name", "Progress"}) {
        GameObject* o = root->FindChild(name);
        auto* label = o ? o->GetComponent<engine::Text>() : nullptr;
        if (!label) continue;
        label->wrap = false;
        label->fontSize = Theme::TEXT_MIN;
        MenuText::FitWidth(label, Theme::TEXT_MIN - 6);
    }
}

// The lowest a book's card gets on a low landscape page.
constexpr float MIN_BOOK_HEIGHT = 60;

// The pager's page height, the books' cell and columns for a canvas (the reference portrait:
// 860, 300 x 88 in two columns, the epistles 214 wide in three).
struct PagerShape {
    float pageHeight = PAGE_HEIGHT;
    float top = 0;
    float dotsY = 0;
    Vec2 cell = BOOK_SIZE;
    Vec2 wideCell{214, 88};
    int columns = 2;
    int wideColumns = 3;
    float rowSpacing = 8;

    static PagerShape For(Vec2 canvas) {
        PagerShape p;
        const float half = canvas.y / 2;
        p.top = half - 24 - Theme::TITLE_BAR_HEIGHT - 48;
        if (!ShapeLayout::IsLandscape(canvas)) {
            p.dotsY = -half + MenuScreen::BANNER_HEIGHT + 62;
            return p;
        }
        // Landscape: a lower page with more, shorter columns; the dots and arrows at the foot.
        p.dotsY = -half + 76;
        p.pageHeight = p.top - (p.dotsY + 60);
        const float room = canvas.x - 80;
        p.cell = {280, 76};
        p.columns = std::max(2, static_cast<int>((room + 16) / (p.cell.x + 16)));
        // The long page (21 epistles) in four rows of six at 1280 wide, wide enough for
        // "2 THESSALONIANS" and "0 of 16 chapters" on one line each.
        p.wideCell = {190, 76};
        p.wideColumns = std::max(3, static_cast<int>((room + 6) / (p.wideCell.x + 6)));
        p.rowSpacing = 6;
        return p;
    }
};

// One book button: the book's name and a small progress label on a card.
DivisionChild* BookButton(GameObject* parent, int32_t world, Vec2 size) {
    GameObject* root = UiFactory::Node(parent, "Book_" + std::to_string(world), {0, 0}, size);
    UiFactory::Panel(root, "Shadow", {0, -4}, size + Vec2{2, 2}, Theme::SHADOW,
                     Image::Shape::RoundedRectangle, 22);
    // The book holding the player's place wears a wide gold rim, as its chapter does in the list.
    GameObject* current = UiFactory::Panel(root, "CurrentRim", {0, 0}, size + Vec2{8, 8},
                                           Theme::GOLD, Image::Shape::RoundedRectangle, 26)
                              ->gameObject();
    current->SetActive(false);
    UiFactory::Panel(root, "Rim", {0, 0}, size, Theme::GOLD.WithAlpha(0.8f),
                     Image::Shape::RoundedRectangle, 22);
    Image* face = UiFactory::Panel(root, "Face", {0, 0}, size - Vec2{4, 4}, Theme::CARD,
                                   Image::Shape::RoundedRectangle, 20);
    face->raycastTarget = true;
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    auto* child = root->AddComponent<DivisionChild>();
    child->button = button;
    child->buttonImage = face;
    child->currentRim = current;
    // Names stay on one line; the narrow buttons of the long page take the regular weight.
    child->nameText =
        UiFactory::Label(root, "Name", "", {0, 12}, {size.x - 10, 40}, Theme::TEXT_MIN, Theme::INK,
                         Theme::TITLE_FACE, size.x >= BOOK_SIZE.x);
    child->nameText->wrap = false;
    child->progressText = UiFactory::Label(root, "Progress", "", {0, -22}, {size.x - 24, 30},
                                           Theme::TEXT_MIN, Theme::GOLD_DEEP, Theme::TITLE_FACE);
    child->topLine = UiFactory::Panel(root, "TopLine", {0, size.y / 2 + 3}, {size.x, 2},
                                      Theme::GOLD.WithAlpha(0.4f))
                         ->gameObject();
    // Cards need no separator under the last one.
    child->topLine->SetActive(false);
    child->doneIcon = UiFactory::Icon(root, "Done", "check", {size.x / 2 - 22, size.y / 2 - 20}, 24,
                                      Theme::DONE_MARK);
    child->doneIcon->gameObject()->SetActive(false);
    child->Setup(std::string(Book::DisplayName(world)), world);
    MenuText::FitWidth(child->nameText, Theme::TEXT_MIN - 4);
    return child;
}

// The welcome on the Introduction's page: what the Introduction is and what follows it.
void WelcomePanel(GameObject* page) {
    const Vec2 size{WELCOME_WIDTH, WELCOME_HEIGHT};
    GameObject* panel = UiFactory::Node(page, "Welcome", {0, 0}, size);
    UiFactory::Panel(panel, "Shadow", {0, -5}, size, Theme::SHADOW,
                     Image::Shape::RoundedRectangle, 28);
    UiFactory::Panel(panel, "Rim", {0, 0}, size + Vec2{4, 4}, Theme::GOLD.WithAlpha(0.6f),
                     Image::Shape::RoundedRectangle, 30);
    UiFactory::Panel(panel, "Face", {0, 0}, size, Theme::CARD, Image::Shape::RoundedRectangle,
                     28);
    UiFactory::Icon(panel, "Mark", "open_book", {0, size.y / 2 - 52}, 44, Theme::GOLD);
    UiFactory::Label(panel, "Heading", "Start here", {0, size.y / 2 - 112}, {size.x - 60, 56},
                     Theme::TEXT_BODY, Theme::INK, Theme::TITLE_FACE, true);
    engine::Text* body = UiFactory::Label(
        panel, "Text",
        "The Introduction's short chapters show how to play: slide across the letters of the "
        "wheel to spell the hidden words of each verse. Finish it and Genesis opens, then each "
        "book after it, one by one.",
        {0, -46}, {size.x - 64, size.y - 170}, Theme::TEXT_SMALL, Theme::INK_SOFT);
    body->wrap = true;
    body->lineSpacing = 1.1f;
}

// Places the welcome under the Introduction's tile on a page of height h with book cells of
// height cellHeight.
void PlaceWelcome(GameObject* page, float h, float cellHeight) {
    if (GameObject* welcome = page->FindChild("Welcome")) {
        // The grid of books starts 100 under the page's top (its centre 50 below the page's).
        const float tileFoot = h / 2 - 100 - cellHeight;
        welcome->SetLocalPosition({0, tileFoot - 36 - WELCOME_HEIGHT / 2});
    }
}

// One division page: its title and the grid of its books.
void DivisionPage(GameObject* content, int32_t index, int32_t firstWorld, int32_t count) {
    GameObject* page =
        UiFactory::Node(content, "Division_" + std::to_string(index), {0, 0}, {720, PAGE_HEIGHT});
    auto* division = page->AddComponent<Division>();
    division->nameText = UiFactory::Label(page, "Name", "", {0, PAGE_HEIGHT / 2 - 36}, {640, 56},
                                          Theme::TEXT_HEADING - 8, Theme::INK);
    UiFactory::Ornament(page, "Rule", {0, PAGE_HEIGHT / 2 - 78}, 220);
    division->Setup(std::string(BookMakerEx::divisionNames[index]));
    GameObject* grid = UiFactory::Node(page, "Books", {0, -50}, {660, PAGE_HEIGHT - 100});
    auto* layout = grid->AddComponent<engine::GridLayout>();
    // The long page of the epistles takes three columns, every other page two.
    const bool wide = count > 12;
    const Vec2 cell = wide ? Vec2{214, 88} : BOOK_SIZE;
    layout->cellSize = cell;
    layout->spacing = {wide ? 6.0f : 16.0f, 8};
    layout->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = count == 1 ? 1 : (wide ? 3 : 2);
    layout->alignment = engine::GridLayout::Alignment::UpperCenter;
    division->content = grid;
    DivisionChild* last = nullptr;
    for (int32_t w = firstWorld; w < firstWorld + count; ++w) last = BookButton(grid, w, cell);
    if (last) last->ActivateBottomLine();
    // The first page holds the Introduction alone: a welcome under its tile says what it is.
    if (index == 0) WelcomePanel(page);
}

}  // namespace

void SelectWorld::Build() {
    auto* ctl =
        MenuScreen::Controller<DivisionsController>(SceneNames::SELECT_WORLD, Music::Type::Menu);
    ctl->classicSprite = Theme::CARD;
    ctl->randomSprite = Theme::CARD;
    ctl->goldSprite = Theme::DONE_FACE;

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);
    ctl->mainUI = canvas;

    // The pager: a horizontal scroll view over the division pages.
    const float top = canvas->size().y / 2;
    const float pagerTop = top - 24 - Theme::TITLE_BAR_HEIGHT - 48;
    GameObject* view =
        UiFactory::Node(canvas, "Pager", {0, pagerTop - PAGE_HEIGHT / 2}, {720, PAGE_HEIGHT});
    auto* hit = view->AddComponent<Image>();
    hit->color = engine::Color(1, 1, 1, 0);
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    GameObject* content = UiFactory::Node(view, "Content", {-360, 0}, {720, PAGE_HEIGHT});
    content->SetPivot({0.0f, 0.5f});
    scroll->content = content;
    auto* pages = content->AddComponent<engine::GridLayout>();
    pages->constraint = engine::GridLayout::Constraint::FixedRowCount;
    pages->constraintCount = 1;
    pages->cellSize = {720, PAGE_HEIGHT};
    ctl->scrollContent = content;
    ctl->contentLayoutGroup = pages;
    int32_t world = 0;
    for (int32_t d = 0; d < BookMakerEx::DIVISION_COUNT; ++d) {
        DivisionPage(content, d, world, BookMakerEx::divisions[d]);
        world += BookMakerEx::divisions[d];
    }

    // The page dots and the page buttons under the pager.
    // Above the advert banner along the bottom edge.
    const float dotsY = -top + MenuScreen::BANNER_HEIGHT + 62;
    GameObject* dots = UiFactory::Node(canvas, "Dots", {0, dotsY}, {400, 24});
    for (int32_t d = 0; d < BookMakerEx::DIVISION_COUNT; ++d) {
        UiFactory::Panel(dots, "Dot_" + std::to_string(d), {-162.0f + 36.0f * d, 0}, {16, 16},
                         Theme::PARCHMENT_DEEP, Image::Shape::Circle);
    }
    ctl->indicators = dots;
    // The random modes hide the last dot; the row stays centred.
    if (ModeController::Current() != ModeType::CLASSIC) dots->SetLocalPosition({18, dotsY});

    auto* snap = view->AddComponent<SnapScrollRect>();
    snap->scroll = scroll;
    // About a third of a second to glide to the next page.
    snap->speed = 60;
    snap->indicatorRoot = dots;
    snap->dotOn = 0xC79A2E;
    snap->dotOff = 0xD9C8A0;
    ctl->snapScroll = snap;

    // The title bar on top of the pager, so pages sliding by pass under it.
    GameObject* bar = UiFactory::TitleBar(canvas, "Books", true);
    MenuScreen::BackTo(bar, SceneNames::SELECT_MODE);
    MenuScreen::Subtitle(canvas, MenuScreen::ModeName() + " \u2013 swipe through the divisions");
    engine::Ref<SnapScrollRect> ref(snap);
    auto* prev = UiFactory::IconButton(canvas, "PreviousPage", "arrow_left", {-250, dotsY});
    prev->onClick.Add([ref] {
        if (ref) ref->PreviousPage();
    });
    auto* next = UiFactory::IconButton(canvas, "NextPage", "arrow_right", {250, dotsY});
    next->onClick.Add([ref] {
        if (ref) ref->NextPage();
    });
    auto* pagerButtons = canvas->AddComponent<PagerButtons>();
    pagerButtons->pager = snap;
    pagerButtons->previous = prev;
    pagerButtons->next = next;
    engine::Ref<PagerButtons> buttonsRef(pagerButtons);
    snap->onPageChanged.Add([buttonsRef](int32_t) {
        if (buttonsRef) buttonsRef->Refresh();
    });

    MenuDialogs::Register(CommonDialogs::DialogLayer(canvas));

    // The pager, its pages and their books laid out for the canvas's shape; the controller
    // keeps each page as wide as the canvas.
    engine::Ref<GameObject> canvasRef(canvas);
    ShapeLayout::Attach(canvas, [canvasRef](Vec2 size) {
        GameObject* c = canvasRef.Get();
        GameObject* pager = c ? c->FindChild("Pager") : nullptr;
        GameObject* pagesNode = pager ? pager->FindChild("Content") : nullptr;
        if (!pagesNode) return;
        const PagerShape shape = PagerShape::For(size);
        const float h = shape.pageHeight;
        pager->SetLocalPosition({0, shape.top - h / 2});
        pager->SetSize({size.x, h});
        pagesNode->SetSize({pagesNode->size().x, h});
        pagesNode->SetLocalPosition({-size.x / 2, pagesNode->localPosition().y});
        if (auto* pagesGrid = pagesNode->GetComponent<engine::GridLayout>()) {
            pagesGrid->cellSize = {size.x, h};
        }
        for (int i = 0; i < pagesNode->childCount(); ++i) {
            GameObject* page = pagesNode->GetChild(i);
            page->SetSize({size.x, h});
            if (GameObject* name = page->FindChild("Name")) name->SetLocalPosition({0, h / 2 - 36});
            if (GameObject* rule = page->FindChild("Rule")) rule->SetLocalPosition({0, h / 2 - 78});
            GameObject* books = page->FindChild("Books");
            auto* grid = books ? books->GetComponent<engine::GridLayout>() : nullptr;
            if (!grid) continue;
            books->SetLocalPosition({0, -50});
            books->SetSize({size.x - 60, h - 100});
            const int count = books->childCount();
            const bool wide = count > 12;
            Vec2 cell = wide ? shape.wideCell : shape.cell;
            const int columns = count == 1 ? 1 : (wide ? shape.wideColumns : shape.columns);
            // Every row of the page within its height: a lower page takes lower cards.
            const int rows = (count + columns - 1) / std::max(1, columns);
            const float fit = (h - 100 - shape.rowSpacing * static_cast<float>(rows - 1)) /
                              static_cast<float>(std::max(1, rows));
            cell.y = std::clamp(std::floor(fit), MIN_BOOK_HEIGHT, cell.y);
            grid->cellSize = cell;
            grid->spacing = {wide ? 6.0f : 16.0f, shape.rowSpacing};
            grid->constraintCount = columns;
            for (int b = 0; b < books->childCount(); ++b) FitBook(books->GetChild(b), cell);
            PlaceWelcome(page, h, shape.cell.y);
        }
        if (GameObject* row = c->FindChild("Dots")) {
            row->SetLocalPosition({row->localPosition().x, shape.dotsY});
        }
        for (const char* name : {"PreviousPage", "NextPage"}) {
            if (GameObject* b = c->FindChild(name)) {
                b->SetLocalPosition({b->localPosition().x, shape.dotsY});
            }
        }
    });
}
