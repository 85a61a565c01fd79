#include "scenes/PreviewVerse.h"

#include <algorithm>

#include "content/BookNames.h"
#include "content/GameState.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "menus/DailyVersePlay.h"
#include "menus/MenuText.h"
#include "menus/PreviewVerseController.h"
#include "menus/SelectLevelController.h"
#include "progress/Prefs.h"
#include "scenes/CommonDialogs.h"
#include "scenes/MenuScreen.h"
#include "scenes/UiFactory.h"
#include "ui/ShapeLayout.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

void PreviewVerse::Build() {
    GameObject* ctlObj = GameObject::Create("PreviewVerseController");
    auto* ctl = ctlObj->AddComponent<PreviewVerseController>();

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);
    UiFactory::TitleBar(canvas, "Verse complete", false);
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
    // The verse's place, between the heart and Copy.
    ctl->pageText = UiFactory::Label(card, "Page", "", {-38, -cardSize.y / 2 + 58}, {300, 40},
                                     Theme::TEXT_MIN, Theme::INK_MUTED);
    ctl->pageText->wrap = false;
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

    // Portrait: the card over the row of buttons. Landscape: a wide card on the left with the
    // buttons beside it on the right.
    engine::Ref<GameObject> canvasRef(canvas);
    const float fullSize = verse->fontSize;
    ShapeLayout::Attach(canvas, [canvasRef, cardSize, fullSize](Vec2 size) {
        GameObject* c = canvasRef.Get();
        GameObject* vc = c ? c->FindChild("VerseCard") : nullptr;
        if (!vc) return;
        const bool wide = ShapeLayout::IsLandscape(size);
        const float foot = -size.y / 2;
        Vec2 box = cardSize;
        Vec2 at{0, 50};
        if (wide) {
            const float top = MenuScreen::SubtitleY(size) - 36;
            box = {std::min(size.x - 48 - 360, 1000.0f), top - (foot + 40)};
            at = {-size.x / 2 + 44 + box.x / 2, (top + foot + 40) / 2};
        }
        vc->SetLocalPosition(at);
        auto part = [vc](const char* name, Vec2 pos, Vec2 partSize) {
            if (GameObject* o = vc->FindChild(name)) {
                o->SetLocalPosition(pos);
                if (partSize.x > 0) o->SetSize(partSize);
            }
        };
        part("Shadow", {0, -10}, box + Vec2{12, 12});
        part("Rim", {}, box + Vec2{6, 6});
        part("Face", {}, box);
        part("Cross", {0, box.y / 2 - 56}, {});
        const Vec2 text{box.x - 2 * Theme::PADDING, box.y - 200};
        part("VerseText", {0, 10}, text);
        part("VerseTapArea", {0, 10}, text);
        // The place line fills the gap between the heart and Copy.
        part("Page", {-38, -box.y / 2 + 58}, {box.x - 340, 40});
        part("CopyButton", {box.x / 2 - 110, -box.y / 2 + 58}, {});
        part("HeartButton", {-box.x / 2 + 80, -box.y / 2 + 58}, {});
        if (GameObject* t = vc->FindChild("VerseText")) {
            if (auto* label = t->GetComponent<engine::RichText>(); label && !label->text.empty()) {
                MenuText::SetFitHeight(label, label->text, fullSize,
                                       PreviewVerseController::MIN_VERSE_SIZE);
            }
        }
        // The buttons: a row under the card, or a column beside it.
        auto put = [c](const char* name, Vec2 pos) {
            if (GameObject* o = c->FindChild(name)) o->SetLocalPosition(pos);
        };
        if (wide) {
            const float x = at.x + box.x / 2 + (size.x / 2 - 24 - (at.x + box.x / 2)) / 2;
            put("NextButton", {x, at.y + 60});
            put("PrevButton", {x - 75, at.y - 90});
            put("MenuButton", {x + 75, at.y - 90});
        } else {
            const float row = foot + MenuScreen::BANNER_HEIGHT + 72;
            put("PrevButton", {-230, row});
            put("NextButton", {0, row});
            put("MenuButton", {230, row});
        }
    });
}
