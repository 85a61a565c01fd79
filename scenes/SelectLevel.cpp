/*
 * Builds the verse grid of one chapter. Build makes the controller, then a canvas with a scrolling
 * list, and hands the controller the list's content, its scroll view, a template for one verse
 * button and the two texts at the top; it creates no verse buttons itself. The layout callback
 * attached last works out the list's place and the number of columns again from the canvas size it
 * is given.
 */
#include "scenes/SelectLevel.h"

#include "content/SceneNames.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "menus/LevelButton.h"
#include "menus/SelectLevelController.h"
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

// Five cells with gaps of 8 take 5 x 112 + 4 x 8 = 592, which fits the 600 left when the layout
// callback takes 120 off a canvas 720 wide; six would need 712.
constexpr Vec2 CELL{112, 112};

// The template of one verse button: a rounded tile with the verse number and a state mark.
engine::Template VerseButton() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        GameObject* root = UiFactory::Node(parent, "Verse", {0, 0}, CELL);
        // The root stays inactive until LevelButton's fields are filled in, so nothing that waits
        // for activation meets a half-built button.
        root->SetActive(false);
        // Parts are added from back to front. The glow is 118 wide against the face's 104, so 7
        // shows on each side, and the glows of neighbouring cells still stand 2 apart.
        Image* glow = UiFactory::Panel(root, "Glow", {0, 0}, CELL + Vec2{6, 6}, Theme::CURRENT_GLOW,
                                       Image::Shape::RoundedRectangle, 28);
        UiFactory::Panel(root, "Shadow", {0, -4}, CELL - Vec2{4, 2}, Theme::SHADOW,
                         Image::Shape::RoundedRectangle, 24);
        Image* face = UiFactory::Panel(root, "Face", {0, 0}, CELL - Vec2{8, 8}, Theme::CARD,
                                       Image::Shape::RoundedRectangle, 22);
        face->raycastTarget = true;
        auto* button = root->AddComponent<engine::Button>();
        button->targetGraphic = face;
        // A locked verse shows its own face and lock rather than a grey wash.
        button->disabledTint = engine::Color(1, 1, 1, 1);
        auto* level = root->AddComponent<LevelButton>();
        level->button = button;
        level->background = face;
        level->levelText = UiFactory::Label(root, "Number", "", {0, 10}, {CELL.x - 12, 50},
                                            Theme::TEXT_MIN, Theme::INK, Theme::LETTER_FACE, true);
        level->stateIcon = UiFactory::Icon(root, "State", "lock", {0, -28}, 26, Theme::INK_SOFT);
        level->glow = glow;
        level->lockedInk = Theme::INK_MUTED;
        level->solvedSprite = Theme::DONE_FACE;
        level->currentSprite = Theme::CARD;
        level->lockedSprite = Theme::LOCKED_FACE;
        root->SetActive(true);
        return root;
    });
}

}  // namespace

void SelectLevel::Build() {
    auto* ctl =
        MenuScreen::Controller<SelectLevelController>(SceneNames::SELECT_LEVEL, Music::Type::Menu);

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);
    ctl->mainUI = canvas;
    const float top = canvas->size().y / 2;
    // The layout callback below repeats these sums for its own size. Change both together, or the
    // list will shift when the callback places it.
    const float listTop = top - 24 - Theme::TITLE_BAR_HEIGHT - 60;
    const float listBottom = -top + MenuScreen::BANNER_HEIGHT + 12;
    engine::ScrollView* scroll = MenuScreen::VerticalList(
        canvas, "Verses", {0, (listTop + listBottom) / 2}, {720, listTop - listBottom});
    GameObject* content = scroll->content.Get();
    auto* grid = content->AddComponent<engine::GridLayout>();
    grid->cellSize = CELL;
    grid->spacing = {8, 8};
    grid->paddingTop = 8;
    grid->paddingBottom = 40;
    grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    grid->alignment = engine::GridLayout::Alignment::UpperCenter;
    grid->fitContent = true;
    ctl->scrollContent = content;
    ctl->scrollRect = scroll;
    ctl->levelButton = VerseButton();

    GameObject* bar = UiFactory::TitleBar(canvas, "", true);
    MenuScreen::BackTo(bar, SceneNames::SELECT_SUBWORLD);
    // The bar must have a child named "Title" that carries a Text: the lookup is used without a
    // null test.
    ctl->bookChapterText = bar->FindChild("Title")->GetComponent<engine::Text>();
    ctl->progressText = MenuScreen::Subtitle(canvas, "");

    MenuDialogs::Register(CommonDialogs::DialogLayer(canvas));

    // The list under the title and as many columns of verses as the width holds (five in
    // the reference portrait).
    engine::Ref<engine::ScrollView> list(scroll);
    ShapeLayout::Attach(canvas, [list](Vec2 size) {
        const float upper = size.y / 2 - 24 - Theme::TITLE_BAR_HEIGHT - 60;
        const float lower = -size.y / 2 + MenuScreen::BANNER_HEIGHT + 12;
        MenuScreen::PlaceList(list.Get(), {{0, (upper + lower) / 2},
                                           {size.x, upper - lower}});
        GameObject* shown = list ? list->content.Get() : nullptr;
        if (auto* layout = shown ? shown->GetComponent<engine::GridLayout>() : nullptr) {
            // Cells keep their size at every width and the count per row changes instead. The 8
            // passed here is the grid's spacing, so the two must stay equal.
            layout->constraintCount = MenuLayout::Columns(size.x - 120, CELL.x, 8, 5);
        }
    });
}
