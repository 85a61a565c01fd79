/*
 * Builds the chapter list of a book. Build sets up a scrolling grid and gives it, with the row
 * template and the title text, to a Book component, which is activated once its fields are set.
 * The layout callback picks one or more columns, refits the rows that exist and stores their width
 * in RowWidth, where the template reads it for rows made later. Template, FitRow and callback
 * therefore share one set of measures.
 */
#include "scenes/SelectSubworld.h"

#include "content/SceneNames.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "menus/Book.h"
#include "menus/BookController.h"
#include "menus/ModeController.h"
#include "menus/WorldItem.h"
#include "scenes/CommonDialogs.h"
#include "scenes/MenuDialogs.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuScreen.h"
#include "scenes/UiFactory.h"
#include "ui/ShapeLayout.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

// The width for a single column; several columns use NARROW_ROW instead, with the same height.
constexpr Vec2 ROW_SIZE{620, 104};
// A chapter row's width when the rows stand in columns.
constexpr float NARROW_ROW = 560;

// The width the rows are laid out at now (rows made later take it too).
float& RowWidth() {
    // A function static, so the width outlasts the scene's objects and holds until a layout
    // callback writes it again.
    static float width = ROW_SIZE.x;
    return width;
}

// Lays a chapter row's parts out for a width: the face and its glow span it, the number keeps
// the left end and the progress and state the right one.
void FitRow(GameObject* root, float width) {
    // The sums give back the template's own numbers at 620: half is 310, so the number sits at
    // -250, the name at -30 with width 320, the progress at 160 and the state at 262. At 560 they
    // become -220, 0 with width 260, 130 and 232. Move a part in the template and its line here
    // must follow. The root's own size is not touched.
    if (!root) return;
    const float half = width / 2;
    // Changes x and, when w is above 0, the width; y and height stay as the template set them. A
    // part that isn't found is skipped.
    auto place = [root](const char* name, float x, float w) {
        if (GameObject* o = root->FindChild(name)) {
            o->SetLocalPosition({x, o->localPosition().y});
            if (w > 0) o->SetSize({w, o->size().y});
        }
    };
    place("Glow", 0, width + 6);
    place("Face", 0, width);
    place("TopLine", 0, width);
    place("NumberBack", -half + 60, 0);
    place("Number", -half + 60, 0);
    place("Name", -half + 280, width - 300);
    place("Progress", half - 150, 0);
    place("State", half - 48, 0);
}

// The template of one chapter row: number disc, name, progress and state icon.
engine::Template ChapterRow() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        GameObject* root = UiFactory::Node(parent, "Chapter", {0, 0}, ROW_SIZE);
        // Inactive while the parts are made and WorldItem's fields are filled, then switched on at
        // the end.
        root->SetActive(false);
        // Subtracting -6 widens the glow to 626 while the height drops to 100; against the face's
        // 620 x 94 that leaves 3 showing on every side.
        Image* glow = UiFactory::Panel(root, "Glow", {0, 0}, ROW_SIZE - Vec2{-6, 4},
                                       Theme::CURRENT_GLOW, Image::Shape::RoundedRectangle, 27);
        glow->gameObject()->SetActive(false);
        Image* face = UiFactory::Panel(root, "Face", {0, 0}, ROW_SIZE - Vec2{0, 10}, Theme::CARD,
                                       Image::Shape::RoundedRectangle, 24);
        face->raycastTarget = true;
        auto* button = root->AddComponent<engine::Button>();
        button->targetGraphic = face;
        // A locked row fades its own labels; the card only lightens.
        button->disabledTint = engine::Color(1, 1, 1, 0.7f);
        auto* item = root->AddComponent<WorldItem>();
        item->button = button;
        item->itemNumberBack = UiFactory::Panel(root, "NumberBack", {-250, 0}, {72, 72},
                                                Theme::PARCHMENT_DEEP, Image::Shape::Circle);
        item->itemNumber = UiFactory::Label(root, "Number", "", {-250, 1}, {72, 60}, 30, Theme::INK,
                                            Theme::LETTER_FACE, true);
        item->itemName =
            UiFactory::Label(root, "Name", "", {-30, 0}, {320, 56}, Theme::TEXT_BODY, Theme::INK,
                             Theme::TITLE_FACE, false, engine::TextAlign::Left);
        // Both fields point to the same label, so text written through either one replaces the
        // other's.
        item->subWorldName = item->itemName;
        item->processText =
            UiFactory::Label(root, "Progress", "", {160, 0}, {150, 44}, Theme::TEXT_SMALL,
                             Theme::GOLD_DEEP, Theme::LETTER_FACE, true, engine::TextAlign::Right);
        // Counts such as 150/176 stay on one line.
        item->processText->wrap = false;
        item->play = UiFactory::Icon(root, "State", "play", {262, 0}, 40, Theme::INK_SOFT);
        item->playUnactive = "lock";
        item->playDone = "check";
        item->goldColor = Theme::DONE_FACE;
        item->doneMarkColor = Theme::DONE_MARK;
        item->glow = glow->gameObject();
        item->topLine = UiFactory::Panel(root, "TopLine", {0, ROW_SIZE.y / 2}, {ROW_SIZE.x, 2},
                                         Theme::GOLD.WithAlpha(0.4f))
                            ->gameObject();
        // Rows are cards: no separator under the last one.
        item->topLine->SetActive(false);
        // The callback refits just the rows present when it runs, so a row made afterwards must
        // fit itself. At 620 the numbers above are already right and the step is skipped.
        if (RowWidth() != ROW_SIZE.x) FitRow(root, RowWidth());
        root->SetActive(true);
        return root;
    });
}

}  // namespace

void SelectSubworld::Build() {
    MenuScreen::Controller<BookController>(SceneNames::SELECT_SUBWORLD, Music::Type::Menu);

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);
    const float top = canvas->size().y / 2;
    const float listTop = top - 24 - Theme::TITLE_BAR_HEIGHT - 60;
    const float listBottom = -top + MenuScreen::BANNER_HEIGHT + 12;
    engine::ScrollView* scroll = MenuScreen::VerticalList(
        canvas, "Chapters", {0, (listTop + listBottom) / 2}, {720, listTop - listBottom});
    GameObject* content = scroll->content.Get();
    auto* grid = content->AddComponent<engine::GridLayout>();
    grid->cellSize = ROW_SIZE;
    grid->spacing = {0, 6};
    grid->paddingTop = 6;
    grid->paddingBottom = 40;
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->alignment = engine::GridLayout::Alignment::UpperCenter;
    grid->fitContent = true;

    GameObject* bar = UiFactory::TitleBar(canvas, "", true);
    MenuScreen::BackTo(bar, SceneNames::SELECT_WORLD);
    // Two lines come from the same subtitle helper: this one is handed to Book as modeText, the
    // other is shown here in classic mode alone and renamed so that it can be told apart.
    engine::Text* mode = MenuScreen::Subtitle(
        canvas, MenuScreen::ModeName() + " \u2013 random verses of one chapter");
    engine::Text* hint = MenuScreen::Subtitle(canvas, "Classic \u2013 choose a chapter");
    hint->gameObject()->SetName("ClassicSubtitle");
    hint->gameObject()->SetActive(ModeController::Current() == ModeType::CLASSIC);

    GameObject* bookObj = GameObject::Create("Book", canvas);
    // Book is kept inactive until the list, the row template and the texts are assigned, so its
    // activation finds them in place.
    bookObj->SetActive(false);
    auto* book = bookObj->AddComponent<Book>();
    book->scTransform = content;
    book->content = content;
    book->scrollRect = scroll;
    book->bookChildRef = ChapterRow();
    // Relies on the title bar having a child named "Title" with a Text, as there is no null test.
    book->nameText = bar->FindChild("Title")->GetComponent<engine::Text>();
    book->modeText = mode->gameObject();
    bookObj->SetActive(true);

    MenuDialogs::Register(CommonDialogs::DialogLayer(canvas));

    // The list under the title; a wide canvas takes two columns of chapters.
    engine::Ref<engine::ScrollView> list(scroll);
    ShapeLayout::Attach(canvas, [list](Vec2 size) {
        const float upper = size.y / 2 - 24 - Theme::TITLE_BAR_HEIGHT - 60;
        const float lower = -size.y / 2 + MenuScreen::BANNER_HEIGHT + 12;
        MenuScreen::PlaceList(list.Get(), {{0, (upper + lower) / 2},
                                           {size.x, upper - lower}});
        GameObject* shown = list ? list->content.Get() : nullptr;
        auto* layout = shown ? shown->GetComponent<engine::GridLayout>() : nullptr;
        if (!layout) return;
        // Two narrow rows and their gap take 2 x 560 + 16 = 1136, so with the 80 taken off here
        // they need a canvas at least 1216 wide.
        const int columns = MenuLayout::Columns(size.x - 80, NARROW_ROW, 16, 1);
        const float width = columns > 1 ? NARROW_ROW : ROW_SIZE.x;
        layout->constraintCount = columns;
        // The 16 must match the gap passed to Columns above, or the count would no longer fit the
        // width.
        layout->spacing = {16, 6};
        layout->cellSize = {width, ROW_SIZE.y};
        // The cell size and the inner parts must change to the same width together, since FitRow
        // leaves the root's size alone.
        for (int i = 0; i < shown->childCount(); ++i) FitRow(shown->GetChild(i), width);
        RowWidth() = width;
    });
}
