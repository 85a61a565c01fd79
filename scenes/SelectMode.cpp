/*
 * Builds the screen of four mode cards. ModeCard makes each card and returns the pieces Build
 * still needs: the button and progress text go to the controller, and the root takes the info
 * button and is moved by the layout. Clicks reach the controller through a Ref that is tested
 * first, so a click after the controller is gone does nothing. The layout callback attached last
 * places and scales the finished cards for the canvas size.
 */
#include "scenes/SelectMode.h"

#include <array>

#include "content/SceneNames.h"
#include "engine/core/Ref.h"
#include "menus/SelectModeController.h"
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

// What Build needs from a finished card; the pointers refer to objects in the canvas's tree, and
// the layout callback keeps the root in a Ref rather than as a raw pointer.
struct Card {
    engine::Button* button;
    engine::Text* progress;
    GameObject* root;
};

// One mode card: a wide button with the mode's name, a line on how it plays and its progress.
Card ModeCard(GameObject* canvas, const std::string& name, const std::string& title,
              const std::string& line, const std::string& sprite, float y) {
    // The parts below are placed by fixed numbers that suit this size. The text column is 400 wide
    // around x = 50, so it runs from -150 to 250, clear of the icon disc, which ends at -194.
    const Vec2 size{620, 168};
    GameObject* root = UiFactory::Node(canvas, name, {0, y}, size);
    UiFactory::Panel(root, "Shadow", {0, -6}, size + Vec2{6, 4}, Theme::SHADOW,
                     Image::Shape::RoundedRectangle, 30);
    UiFactory::Panel(root, "Rim", {0, 0}, size, Theme::GOLD, Image::Shape::RoundedRectangle, 30);
    Image* face = UiFactory::Panel(root, "Face", {0, 0}, size - Vec2{6, 6}, Theme::CARD,
                                   Image::Shape::RoundedRectangle, 27);
    // The face takes the touches, while the button sits on the root and tints the face through
    // targetGraphic.
    face->raycastTarget = true;
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    UiFactory::Panel(root, "IconBack", {-240, 8}, {92, 92}, Theme::INK, Image::Shape::Circle);
    UiFactory::Icon(root, "Icon", sprite, {-240, 8}, 50, Theme::ON_INK);
    UiFactory::Label(root, "Title", title, {50, 40}, {400, 60}, Theme::TEXT_HEADING - 6, Theme::INK,
                     Theme::TITLE_FACE, false, engine::TextAlign::Left);
    UiFactory::Label(root, "Line", line, {50, -6}, {400, 40}, Theme::TEXT_SMALL, Theme::INK_SOFT,
                     Theme::TITLE_FACE, false, engine::TextAlign::Left);
    // Starts empty and is returned to the caller, since the controller receives it as the mode's
    // progress text.
    engine::Text* progress =
        UiFactory::Label(root, "Progress", "", {50, -48}, {400, 40}, Theme::TEXT_SMALL,
                         Theme::GOLD_DEEP, Theme::TITLE_FACE, true, engine::TextAlign::Left);
    return {button, progress, root};
}

// The small round "i" button of a random mode's card.
engine::Button* InfoButton(GameObject* card) {
    // Hangs on the card's root and is added after the card's own face, so it lies over it. The
    // drawn disc starts at x = 250 - 32 = 218, inside the title's box that ends at 250, so a long
    // title would run under it.
    GameObject* root =
        UiFactory::Node(card, "Info", {250, 40}, {Theme::TOUCH_MIN, Theme::TOUCH_MIN});
    UiFactory::Panel(root, "Rim", {0, 0}, {64, 64}, Theme::GOLD, Image::Shape::Circle);
    Image* face =
        UiFactory::Panel(root, "Face", {0, 0}, {58, 58}, Theme::CARD, Image::Shape::Circle);
    // The touch area is larger than the drawn disc.
    Image* hit = UiFactory::Panel(root, "Hit", {0, 0}, {Theme::TOUCH_MIN, Theme::TOUCH_MIN},
                                  engine::Color(1, 1, 1, 0), Image::Shape::Circle);
    hit->raycastTarget = true;
    auto* button = root->AddComponent<engine::Button>();
    // The tint goes to the visible disc, because the larger touch area is fully transparent and
    // would show no change.
    button->targetGraphic = face;
    UiFactory::Label(root, "Glyph", "i", {0, 2}, {58, 58}, 40, Theme::GOLD_DEEP, Theme::TITLE_FACE,
                     true);
    return button;
}

}  // namespace

void SelectMode::Build() {
    auto* ctl =
        MenuScreen::Controller<SelectModeController>(SceneNames::SELECT_MODE, Music::Type::Menu);
    ctl->goldSprite = Theme::GOLD_PALE;

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);
    GameObject* bar = UiFactory::TitleBar(canvas, "Modes", true);
    MenuScreen::BackTo(bar, SceneNames::HOME);
    MenuScreen::Subtitle(canvas, "How would you like to read?");

    // Cards are 168 high and their centres 200 apart, which leaves a gap of 32. The layout
    // callback replaces these heights with its own positions.
    Card classic =
        ModeCard(canvas, "ClassicButton", "Classic", "Book by book, verse by verse", "play", 300);
    Card chapter = ModeCard(canvas, "ChapterButton", "Chapter", "Random verses of one chapter",
                            "shuffle", 100);
    Card book =
        ModeCard(canvas, "BookButton", "Book", "Random verses of one book", "shuffle", -100);
    Card bible =
        ModeCard(canvas, "BibleButton", "Bible", "Random verses of all the Bible", "star", -300);
    ctl->classicBtn = classic.button;
    ctl->chapterBtn = chapter.button;
    ctl->bookBtn = book.button;
    ctl->bibleBtn = bible.button;
    ctl->classicText = classic.progress;
    ctl->chapterText = chapter.progress;
    ctl->bookText = book.progress;
    ctl->bibleText = bible.progress;

    // One Ref is copied into each click handler below, so none of them keeps a raw controller
    // pointer.
    engine::Ref<SelectModeController> ref(ctl);
    classic.button->onClick.Add([ref] {
        if (ref) ref->OnClassicBtnPress();
    });
    chapter.button->onClick.Add([ref] {
        if (ref) ref->OnChapterBtnPress();
    });
    book.button->onClick.Add([ref] {
        if (ref) ref->OnBookBtnPress();
    });
    bible.button->onClick.Add([ref] {
        if (ref) ref->OnBibleBtnPress();
    });
    // The classic card gets no info button; the three random modes do, each on its own card's
    // root.
    InfoButton(chapter.root)->onClick.Add([ref] {
        if (ref) ref->OnChapterModeInfoButtonPress();
    });
    InfoButton(book.root)->onClick.Add([ref] {
        if (ref) ref->OnBookModeInfoButtonPress();
    });
    InfoButton(bible.root)->onClick.Add([ref] {
        if (ref) ref->OnBibleModeInfoButtonPress();
    });

    MenuDialogs::Register(CommonDialogs::DialogLayer(canvas));

    // The cards in a column, or two by two on a landscape canvas.
    std::array<engine::Ref<GameObject>, 4> cards = {classic.root, chapter.root, book.root,
                                                    bible.root};
    // Cards are matched to modeCards by index, so the array's order (classic, chapter, book,
    // Bible) must follow the order of the positions in MenuLayout.
    ShapeLayout::Attach(canvas, [cards](Vec2 size) {
        const MenuLayout l = MenuLayout::For(size);
        for (size_t i = 0; i < cards.size(); ++i) {
            if (GameObject* card = cards[i].Get()) {
                card->SetLocalPosition(l.modeCards[i]);
                // Scaling the root carries the icon, the texts and the info button with it, so no
                // part of a card has to be placed again.
                card->SetLocalScale({l.modeCardScale, l.modeCardScale});
            }
        }
    });
}
