#include "scenes/PreviewVerse.h"

#include "content/BookNames.h"
#include "content/GameState.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "menus/DailyVersePlay.h"
#include "menus/PreviewVerseController.h"
#include "menus/SelectLevelController.h"
#include "progress/Prefs.h"
#include "scenes/CommonDialogs.h"
#include "scenes/MenuScreen.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

void PreviewVerse::Build() {
    GameObject* ctlObj = GameObject::Create("PreviewVerseController");
    auto* ctl = ctlObj->AddComponent<PreviewVerseController>();

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);
    UiFactory::TitleBar(canvas, "Verse Complete", false);
    int32_t world = GameState::currentWorld;
    // The chapter is named as its verse screen names it ("Psalm 23").
    std::string place = world == 0
                            ? std::string("Introduction")
                            : SelectLevelController::Title(world, GameState::currentSubWorld);
    // The verse of the day is played on the classic screen but is not a step of the classic
    // mode: it is named for what it was.
    const bool daily =
        DailyVersePlay::IsPlaying(world, GameState::currentSubWorld, GameState::currentLevel);
    MenuScreen::Subtitle(
        canvas,
        (daily ? std::string("Verse of the day") : MenuScreen::ModeName()) + " \u2013 " + place);

    const Vec2 cardSize{640, 700};
    GameObject* card = UiFactory::Node(canvas, "VerseCard", {0, 50}, cardSize);
    UiFactory::Panel(card, "Shadow", {0, -10}, cardSize + Vec2{12, 12}, Theme::SHADOW,
                     Image::Shape::RoundedRectangle, Theme::CARD_RADIUS + 6);
    UiFactory::Panel(card, "Rim", {0, 0}, cardSize + Vec2{6, 6}, Theme::GOLD,
                     Image::Shape::RoundedRectangle, Theme::CARD_RADIUS + 3);
    UiFactory::Panel(card, "Face", {0, 0}, cardSize, Theme::CARD, Image::Shape::RoundedRectangle,
                     Theme::CARD_RADIUS);
    UiFactory::Icon(card, "Cross", "ornament_cross", {0, cardSize.y / 2 - 56}, 48, Theme::GOLD);
    // The verse's box runs from under the cross to above the Copy button, so the reference of
    // a long verse is never drawn under the button.
    const Vec2 textPos{0, 10};
    const Vec2 textSize{cardSize.x - 2 * Theme::PADDING, 500};
    GameObject* textObj = UiFactory::Node(card, "VerseText", textPos, textSize);
    auto* verse = textObj->AddComponent<engine::RichText>();
    verse->font = Theme::TITLE_FACE;
    verse->fontSize = (Theme::TEXT_BODY + 2) * Theme::TextSizeFactor(Prefs::textSize.Get());
    verse->color = Theme::INK;
    verse->lineSpacing = 1.12f;
    verse->verticalAlignment = engine::TextVerticalAlign::Middle;
    ctl->verseText = verse;
    // Over the verse, a clear area whose taps open the meaning of the word under the finger.
    GameObject* tapArea = UiFactory::Node(card, "VerseTapArea", textPos, textSize);
    auto* clear = tapArea->AddComponent<Image>();
    clear->color = engine::Color{1, 1, 1, 0};
    clear->raycastTarget = true;
    engine::Ref<PreviewVerseController> tapRef(ctl);
    tapArea->AddComponent<engine::Button>()->onClick.Add([tapRef] {
        if (tapRef) tapRef->VerseTap(engine::Input::PointerWorld());
    });
    ctl->pageText = UiFactory::Label(card, "Page", "", {0, -cardSize.y / 2 + 40}, {400, 40},
                                     Theme::TEXT_SMALL, Theme::INK_MUTED);
    engine::Ref<PreviewVerseController> copyRef(ctl);
    auto* copy = UiFactory::LabelButton(card, "CopyButton", "Copy",
                                        {cardSize.x / 2 - 110, -cardSize.y / 2 + 58},
                                        {170, Theme::TOUCH_MIN}, UiFactory::ButtonStyle::Secondary);
    copy->onClick.Add([copyRef] {
        if (copyRef) copyRef->CopyClick();
    });
    // The heart keeps the verse among "My verses" (the introduction's teaching verses are not
    // kept: they repeat Genesis 1:1 and Psalm 23:1).
    if (world != 0) {
        GameObject* heartNode = UiFactory::Node(card, "HeartButton",
                                                {-cardSize.x / 2 + 80, -cardSize.y / 2 + 58},
                                                {Theme::TOUCH_MIN, Theme::TOUCH_MIN});
        auto* hit = heartNode->AddComponent<Image>();
        hit->color = engine::Color{1, 1, 1, 0};
        hit->raycastTarget = true;
        ctl->heartIcon = UiFactory::Icon(heartNode, "Heart", "heart", {0, 0}, 56, Theme::INK_MUTED);
        ctl->keptColor = Theme::ERROR;
        ctl->notKeptColor = Theme::INK_MUTED;
        heartNode->AddComponent<engine::Button>()->onClick.Add([copyRef] {
            if (copyRef) copyRef->HeartClick();
        });
    }

    const float rowY = -canvas->size().y / 2 + MenuScreen::BANNER_HEIGHT + 72;
    engine::Ref<PreviewVerseController> ref(ctl);
    auto* prev = UiFactory::IconButton(canvas, "PrevButton", "arrow_left", {-230, rowY});
    prev->onClick.Add([ref] {
        if (ref) ref->PrevClick();
    });
    ctl->prevBtn = prev;
    auto* next = UiFactory::LabelButton(canvas, "NextButton", "Next", {0, rowY}, {280, 104});
    next->onClick.Add([ref] {
        if (ref) ref->NextClick();
    });
    auto* menu = UiFactory::IconButton(canvas, "MenuButton", "menu", {230, rowY});
    menu->onClick.Add([ref] {
        if (ref) ref->MenuClick();
    });

    CommonDialogs::DialogLayer(canvas);
}
