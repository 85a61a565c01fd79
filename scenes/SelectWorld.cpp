/*
 * Lays out a pager of divisions: the pages stand side by side in a one-row grid that slides behind
 * a viewport one page wide. Books are numbered straight through all the divisions, so a running
 * sum of the division sizes gives each page its first book. A page builds its own buttons, each
 * set up with its book's name and number. SnapScrollRect gets the scroll view and the dots, and
 * the arrow buttons call it to turn pages, while the controller keeps references to the parts.
 * Title bar, arrows and dialogs are made after the pager and lie over it.
 */
#include "scenes/SelectWorld.h"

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
#include "menus/SnapScrollRect.h"
#include "scenes/CommonDialogs.h"
#include "scenes/MenuDialogs.h"
#include "scenes/MenuScreen.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

// The height of the viewport, of the content and of each page cell. They share the constant
// because a page that differed from its cell would sit off centre in the pager.
constexpr float PAGE_HEIGHT = 860;
constexpr Vec2 BOOK_SIZE{300, 88};

// One book button: the book's name and a small progress label on a card.
DivisionChild* BookButton(GameObject* parent, int32_t world, Vec2 size) {
    GameObject* root = UiFactory::Node(parent, "Book_" + std::to_string(world), {0, 0}, size);
    UiFactory::Panel(root, "Shadow", {0, -4}, size + Vec2{2, 2}, Theme::SHADOW,
                     Image::Shape::RoundedRectangle, 22);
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
    // The tick sits in the upper right corner whatever the button's size: on a 300 by 88 button
    // its centre is at 128, 24. It stays hidden until it is switched on.
    child->doneIcon = UiFactory::Icon(root, "Done", "check", {size.x / 2 - 22, size.y / 2 - 20}, 24,
                                      Theme::DONE_MARK);
    child->doneIcon->gameObject()->SetActive(false);
    // Setup comes once the labels, icon and line are assigned. The width is fitted after it, since
    // the label was created empty and had no name to measure before.
    child->Setup(std::string(Book::DisplayName(world)), world);
    MenuText::FitWidth(child->nameText, Theme::TEXT_MIN - 4);
    return child;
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
    // Three columns keep a long division on its page. 21 books make 7 rows, 7 * 88 + 6 * 8 = 664
    // high, within the grid's 760; two columns would need 11 rows and 1048. The narrow cells also
    // fit across: 3 * 214 + 2 * 6 = 654 of 660.
    const Vec2 cell = wide ? Vec2{214, 88} : BOOK_SIZE;
    layout->cellSize = cell;
    layout->spacing = {wide ? 6.0f : 16.0f, 8};
    layout->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    // One book gets one column, 2 to 12 books get two, and 13 or more get three.
    layout->constraintCount = count == 1 ? 1 : (wide ? 3 : 2);
    layout->alignment = engine::GridLayout::Alignment::UpperCenter;
    division->content = grid;
    DivisionChild* last = nullptr;
    for (int32_t w = firstWorld; w < firstWorld + count; ++w) last = BookButton(grid, w, cell);
    // The last button of each page is treated apart from the others. With a count of zero the loop
    // makes none, and the null test skips the call.
    if (last) last->ActivateBottomLine();
}

}  // namespace

void SelectWorld::Build() {
    auto* ctl =
        MenuScreen::Controller<DivisionsController>(SceneNames::SELECT_WORLD, Music::Type::Menu);
    // These fields are named after sprites but take theme colours. Classic and random share the
    // card colour, so only the gold one stands out.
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
    // A clear image as large as the viewport: it gives the pager a surface between the book
    // buttons without drawing anything.
    auto* hit = view->AddComponent<Image>();
    hit->color = engine::Color(1, 1, 1, 0);
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    // The pivot is the middle of the left edge, and -360 is half the viewport's width, so the
    // first page starts flush with the viewport's left side and further pages extend to the right.
    GameObject* content = UiFactory::Node(view, "Content", {-360, 0}, {720, PAGE_HEIGHT});
    content->SetPivot({0.0f, 0.5f});
    scroll->content = content;
    auto* pages = content->AddComponent<engine::GridLayout>();
    pages->constraint = engine::GridLayout::Constraint::FixedRowCount;
    pages->constraintCount = 1;
    pages->cellSize = {720, PAGE_HEIGHT};
    ctl->scrollContent = content;
    ctl->contentLayoutGroup = pages;
    // The number of the next page's first book. With divisions of 5 and 12 books, the first page
    // takes 0 to 4, the second 5 to 16, and the third starts at 17. The order of the sizes must
    // therefore match the order of the books.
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
        // Dots stand 36 apart from -162 on, so ten of them end at 162 and the row is centred.
        // Without the tenth it ends at 126 and its middle is -18, which is why the random modes
        // shift the row by 18.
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
    // The arrows share the dots' height and stand at 250 on either side, clear of the outermost
    // dots, which end at 170.
    auto* prev = UiFactory::IconButton(canvas, "PreviousPage", "arrow_left", {-250, dotsY});
    prev->onClick.Add([ref] {
        if (ref) ref->PreviousPage();
    });
    auto* next = UiFactory::IconButton(canvas, "NextPage", "arrow_right", {250, dotsY});
    next->onClick.Add([ref] {
        if (ref) ref->NextPage();
    });

    MenuDialogs::Register(CommonDialogs::DialogLayer(canvas));
}
