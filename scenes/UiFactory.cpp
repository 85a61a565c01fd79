/*
 * Builds the node trees of screens and dialogs from a few small makers: Node creates a placed
 * object, Panel adds an image to it, and Icon, the buttons, the title bar and the cards are
 * stacked from those, back layers first. A dialog grows in a fixed order: DialogRoot makes the
 * animated root, FinishDialog draws the card on it, the template adds content under "Card", and
 * Rearrange comes last. Later steps find their parts by child name ("Card", "Rim", "Shadow",
 * "Title", "Back"), so renaming a node here silently disables the layout that looks for it.
 * Resizing is handled by callbacks given to ShapeLayout, which hold engine::Ref handles and do
 * nothing when the node is gone.
 */
#include "scenes/UiFactory.h"

#include <algorithm>

#include "engine/anim/AnimState.h"
#include "engine/input/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "scenes/GameSprites.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/DialogOverlay.h"
#include "ui/DisabledLook.h"
#include "ui/ShapeLayout.h"
#include "ui/Toast.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;

GameObject* UiFactory::MakeCanvas(const std::string& name) {
    GameSprites::RegisterAll();
    GameObject* canvas = GameObject::Create(name);
    // Children are laid out in canvas pixels; this one scale on the root converts them to world
    // units, so nothing below it needs converting.
    canvas->SetLocalScale(1.0f / engine::Camera::PIXELS_PER_UNIT);
    // The canvas has the window's shape and follows it when the window changes.
    canvas->AddComponent<engine::CanvasScaler>();
    return canvas;
}

// Returning the node lets calls nest, as in Fill(Node(...)). The size a node was created with is
// only a starting value, since the stretch layout takes over from it.
GameObject* UiFactory::Fill(GameObject* node, float inset) {
    node->AddComponent<engine::RectLayout>()->Stretch(inset, inset, inset, inset);
    return node;
}

GameObject* UiFactory::Node(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->SetLocalPosition(pos);
    obj->SetSize(size);
    return obj;
}

Image* UiFactory::Panel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                        Color color, Image::Shape shape, float radius) {
    GameObject* obj = Node(parent, name, pos, size);
    auto* img = obj->AddComponent<Image>();
    img->color = color;
    img->shape = shape;
    img->cornerRadius = radius;
    // Off by default so that shadows, rims and ornaments do not take presses meant for what lies
    // under them. Builders that want touches switch it back on for one chosen panel.
    img->raycastTarget = false;
    return img;
}

Image* UiFactory::Icon(GameObject* parent, const std::string& name, const std::string& sprite,
                       Vec2 pos, float side, Color color) {
    Image* img = Panel(parent, name, pos, {side, side}, color, Image::Shape::Sprite);
    img->sprite = sprite;
    return img;
}

engine::Text* UiFactory::Label(GameObject* parent, const std::string& name, const std::string& text,
                               Vec2 pos, Vec2 size, float fontSize, Color color,
                               engine::FontFace face, bool bold, engine::TextAlign align) {
    GameObject* obj = Node(parent, name, pos, size);
    auto* label = obj->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = std::max(fontSize, Theme::TEXT_MIN);
    label->color = color;
    label->font = face;
    label->bold = bold;
    label->alignment = align;
    return label;
}

engine::Button* UiFactory::LabelButton(GameObject* parent, const std::string& name,
                                       const std::string& label, Vec2 pos, Vec2 size,
                                       ButtonStyle style) {
    // Both sides are raised before anything is derived from them, so the radius, shadow, face and
    // label all follow the corrected size. A request of 200 x 60 becomes 200 x 88 with a radius of
    // 44.
    size.y = std::max(size.y, Theme::TOUCH_MIN);
    size.x = std::max(size.x, Theme::TOUCH_MIN);
    float radius = size.y / 2;
    GameObject* root = Node(parent, name, pos, size);
    // The shadow sits under the face and is not part of the touch area.
    Panel(root, "Shadow", {0, -6}, size + Vec2{4, 2}, Theme::SHADOW, Image::Shape::RoundedRectangle,
          radius);
    bool primary = style == ButtonStyle::Primary;
    if (!primary) {
        Panel(root, "Rim", {0, 0}, size, Theme::GOLD, Image::Shape::RoundedRectangle, radius);
    }
    // A secondary face is 6 smaller in each direction, which leaves 3 pixels of the gold panel
    // behind it showing as the rim. A primary button has no rim and its face takes the full size.
    Vec2 faceSize = primary ? size : size - Vec2{6, 6};
    Image* face = Panel(root, "Face", {0, 0}, faceSize, primary ? Theme::INK : Theme::CARD,
                        Image::Shape::RoundedRectangle, faceSize.y / 2);
    // The face is the button's touch target and also its target graphic; the shadow, rim and label
    // are not made touch targets here.
    face->raycastTarget = true;
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    Label(root, "Label", label, {0, 2}, size - Vec2{24, 8}, Theme::TEXT_BUTTON,
          primary ? Theme::ON_INK : Theme::INK, Theme::LETTER_FACE, true);
    return button;
}

engine::Button* UiFactory::IconButton(GameObject* parent, const std::string& name,
                                      const std::string& sprite, Vec2 pos,
                                      const std::string& caption) {
    float d = Theme::ICON_BUTTON;
    GameObject* root = Node(parent, name, pos, {d, d});
    Panel(root, "Shadow", {0, -5}, {d + 2, d + 2}, Theme::SHADOW, Image::Shape::Circle);
    Panel(root, "Rim", {0, 0}, {d, d}, Theme::GOLD, Image::Shape::Circle);
    // With a diameter of 104 the face is 96 across, so a gold ring 4 pixels wide stays visible
    // around it.
    Image* face = Panel(root, "Face", {0, 0}, {d - 8, d - 8}, Theme::CARD, Image::Shape::Circle);
    face->raycastTarget = true;
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // A disabled round button fades as a whole.
    root->AddComponent<DisabledLook>();
    Icon(root, "Icon", sprite, {0, 0}, d * 0.56f, Theme::INK);
    if (!caption.empty()) {
        // The caption hangs outside the button's own square: its centre is at -82 and its box is
        // 40 high, so it starts 10 pixels below the circle's edge at -52. Leave room for it when
        // placing something underneath.
        Label(root, "Caption", caption, {0, -d / 2 - 30}, {d + 80, 40}, Theme::TEXT_SMALL,
              Theme::INK_SOFT, Theme::TITLE_FACE);
    }
    return button;
}

GameObject* UiFactory::Ornament(GameObject* parent, const std::string& name, Vec2 pos,
                                float width) {
    GameObject* root = Node(parent, name, pos, {width, 24});
    // The middle 40 pixels are kept free for the diamond and the rest is split between two arms. A
    // width of 300 gives arms of 130 centred at -85 and 85, each running from 20 to 150 off the
    // centre. The width has to be more than 40 for the arms to have any length.
    float arm = (width - 40) / 2;
    Panel(root, "Left", {-(arm / 2 + 20), 0}, {arm, 3}, Theme::GOLD);
    Panel(root, "Right", {arm / 2 + 20, 0}, {arm, 3}, Theme::GOLD);
    Icon(root, "Diamond", "ornament_diamond", {0, 0}, 20, Theme::GOLD);
    return root;
}

GameObject* UiFactory::Background(GameObject* canvas) {
    Vec2 full = canvas->size();
    // A deeper mat around the page, then the page inside a thin gold frame.
    // Every part stretches with the canvas, so the page fills any window shape.
    Image* mat = Panel(canvas, "Background", {0, 0}, full, Theme::PARCHMENT_DEEP);
    GameObject* bg = Fill(mat->gameObject());
    // A thin gold frame inset from the edge, with diamonds at its corners.
    Vec2 frame = full - Vec2{48, 48};
    // The gold is a full panel and not an outline: it is inset by 24 and the page over it by 27,
    // so 3 pixels of it remain visible. The page must therefore be added after it.
    Fill(Panel(bg, "FrameOuter", {0, 0}, frame, Theme::GOLD.WithAlpha(0.75f),
               Image::Shape::RoundedRectangle, 22)
             ->gameObject(),
         24);
    Fill(Panel(bg, "Page", {0, 0}, frame - Vec2{6, 6}, Theme::PARCHMENT,
               Image::Shape::RoundedRectangle, 19)
             ->gameObject(),
         27);
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            Image* corner = Icon(bg, "Corner", "ornament_diamond",
                                 {sx * frame.x / 2, sy * frame.y / 2}, 26, Theme::GOLD);
            // Each diamond is anchored to its own corner of the page and pulled in by 24, the same
            // inset as the gold frame, so it stays on the frame's corner at any canvas size. On
            // 720 x 1280 that is 336 across and 616 up or down from the centre.
            corner->gameObject()->AddComponent<engine::RectLayout>()->Anchor(
                {sx > 0 ? 1.0f : 0.0f, sy > 0 ? 1.0f : 0.0f}, {-sx * 24, -sy * 24}, {26, 26});
        }
    }
    return bg;
}

GameObject* UiFactory::TitleBar(GameObject* canvas, const std::string& title, bool withBack) {
    Vec2 full = canvas->size();
    float h = Theme::TITLE_BAR_HEIGHT;
    GameObject* bar = Node(canvas, "TitleBar", {0, full.y / 2 - 24 - h / 2}, {full.x - 48, h});
    // Worked out for the 720 wide reference canvas, where it comes to -256. The title width below
    // builds on it: 2 * (256 - 52 - 16) = 376 with a back button, against 420 without one.
    const float backX = -(720.0f - 48) / 2 + Theme::MARGIN + 40;
    // With a back button the title keeps clear of it on both sides, so it stays centred.
    const float titleWidth =
        withBack ? 2 * (-backX - Theme::ICON_BUTTON / 2 - Theme::GAP_S) : 720.0f - 300;
    Label(bar, "Title", title, {0, 6}, {titleWidth, h - 30}, Theme::TEXT_TITLE, Theme::INK);
    Ornament(bar, "Rule", {0, -h / 2 + 10}, 300);
    if (withBack) IconButton(bar, "Back", "arrow_left", {backX, 6});
    // Across the top of any canvas; the back button keeps to the left corner.
    engine::Ref<GameObject> ref(bar);
    // Repeats the placing above for the canvas's current shape. At a width of 720 it gives the
    // same -256 for the back button, so the two formulas must be changed together. The title keeps
    // its reference width and stays centred in the wider bar.
    ShapeLayout::Attach(bar, [ref, h](Vec2 shape) {
        GameObject* b = ref.Get();
        if (!b) return;
        b->SetLocalPosition({0, shape.y / 2 - 24 - h / 2});
        b->SetSize({shape.x - 48, h});
        if (GameObject* back = b->FindChild("Back")) {
            back->SetLocalPosition({-(shape.x - 48) / 2 + Theme::MARGIN + 40, 6});
        }
    });
    return bar;
}

// Shared by FinishDialog and Rearrange so that the title keeps the same distance from the top edge
// when the card changes height. For a card 800 high it gives 400 - 40 - 31.2 = 328.8.
float UiFactory::CardTitleY(Vec2 cardSize) {
    return cardSize.y / 2 - Theme::PADDING - Theme::TEXT_HEADING * 0.6f;
}

GameObject* UiFactory::DialogRoot(GameObject* parent, const std::string& name) {
    GameObject* root = Fill(Node(parent, name, {0, 0}, parent->size()));
    // Invisible until its opening runs, so no frame shows it before the animation starts.
    root->SetAlpha(0);
    auto* anim = root->AddComponent<engine::Animator>();
    // The rest state has no tracks of its own, so it does not drive alpha or scale and the values
    // reached at the end of "Show" can stand.
    engine::AnimState idle;
    idle.name = "Idle";
    anim->AddState(idle);
    engine::AnimState show;
    show.name = "Show";
    show.length = Theme::DIALOG_OPEN;
    show.alpha = engine::AnimState::Track<float>{0, 1};
    show.scale = engine::AnimState::Track<Vec2>{{0.88f, 0.88f}, {1, 1}};
    show.ease = engine::Ease::OutBack;
    show.next = "Idle";
    anim->AddState(show);
    engine::AnimState hide;
    hide.name = "Hide";
    hide.length = Theme::DIALOG_CLOSE;
    hide.alpha = engine::AnimState::Track<float>{1, 0};
    hide.scale = engine::AnimState::Track<Vec2>{{1, 1}, {0.92f, 0.92f}};
    hide.ease = engine::Ease::InQuad;
    anim->AddState(hide);
    anim->SetDefaultState("Idle");
    // Opening is wired from rest only, while closing is wired from "*", so a dialog can be
    // dismissed while it is still opening.
    anim->AddTriggerTransition("Idle", "show", "Show");
    anim->AddTriggerTransition("*", "hide", "Hide");
    anim->Play("Idle");
    return root;
}

// Expects a root from DialogRoot, since it picks up the Animator added there. Shadow, rim and card
// are siblings added back to front, each larger than the next, and the dialog's content belongs
// under the card.
void UiFactory::FinishDialog(Dialog* dialog, GameObject* root, Vec2 cardSize,
                             const std::string& title) {
    dialog->anim = root->GetComponent<engine::Animator>();
    // The same constant sets the length of the "Hide" state, which keeps the dialog's closing time
    // in step with its animation.
    dialog->hidingAnimation = Theme::DIALOG_CLOSE;
    Panel(root, "Shadow", {0, -10}, cardSize + Vec2{16, 16}, Theme::SHADOW,
          Image::Shape::RoundedRectangle, Theme::CARD_RADIUS + 8);
    Image* rim = Panel(root, "Rim", {0, 0}, cardSize + Vec2{8, 8}, Theme::GOLD,
                       Image::Shape::RoundedRectangle, Theme::CARD_RADIUS + 4);
    // The card takes presses, so a tap on it never reaches the overlay or the screen.
    rim->raycastTarget = true;
    Image* card = Panel(root, "Card", {0, 0}, cardSize, Theme::CARD, Image::Shape::RoundedRectangle,
                        Theme::CARD_RADIUS);
    GameObject* c = card->gameObject();
    float titleY = CardTitleY(cardSize);
    engine::Text* t = Label(c, "Title", title, {0, titleY}, {cardSize.x - 2 * Theme::PADDING, 70},
                            Theme::TEXT_HEADING, Theme::INK);
    // The rule is a child of the title, so it follows when Rearrange moves the title for another
    // card height.
    Ornament(t->gameObject(), "Rule", {0, -50}, 220);
    dialog->title = t->gameObject();
    // Has to come after the three panels exist, because the fit looks them up by name and gives up
    // when there is no "Card".
    FitCard(root);
}

float UiFactory::CardScale(Vec2 cardSize, Vec2 canvas) {
    // The card with its rim and shadow, inside the page's frame with a little air.
    const Vec2 room = canvas - Vec2{2 * CARD_AIR, 2 * CARD_AIR};
    // The shadow is 16 larger than the card both ways and hangs 10 lower, hence 16 and 26. A 600 x
    // 900 card on a 1280 x 720 canvas has 1240 x 680 of room for 616 x 926, so it shrinks to 680 /
    // 926, about 0.73. On 720 x 1280 both ratios exceed 1 and the card keeps its size.
    const Vec2 card = cardSize + Vec2{16, 26};
    return std::min({1.0f, room.x / card.x, room.y / card.y});
}

void UiFactory::FitCard(GameObject* root) {
    engine::Ref<GameObject> ref(root);
    ShapeLayout::Attach(root, [ref](Vec2 canvas) { ApplyCardFit(ref.Get(), canvas); });
}

void UiFactory::ApplyCardFit(GameObject* root, Vec2 canvas) {
    // The card stays centred at its designed size; a canvas too low or narrow for it (a
    // landscape window) scales the card, its rim and its shadow down to fit.
    GameObject* card = root ? root->FindChild("Card") : nullptr;
    if (!card) return;
    const float k = CardScale(card->size(), canvas);
    for (const char* part : {"Shadow", "Rim", "Card"}) {
        if (GameObject* o = root->FindChild(part)) {
            // The scale goes on the three parts and not on the root, whose own scale belongs to
            // the opening and closing animations. The shadow's drop is multiplied too, so at half
            // size it hangs 5 pixels lower instead of 10.
            o->SetLocalScale({k, k});
            o->SetLocalPosition(std::string(part) == "Shadow" ? Vec2{0, -10 * k} : Vec2{});
        }
    }
}

void UiFactory::PlaceList(engine::ScrollView* list, const Box& box, bool contentWidth) {
    if (!list) return;
    engine::GameObject* view = list->gameObject();
    // Read before anything is resized, because the fraction depends on the heights of the view and
    // its content. It is put back as the last step, once the new sizes are in place.
    const float at = list->verticalNormalizedPosition();
    view->SetLocalPosition(box.pos);
    view->SetSize(box.size);
    if (engine::GameObject* content = list->content.Get()) {
        content->SetLocalPosition({0, box.size.y / 2});
        if (contentWidth) content->SetSize({box.size.x, content->size().y});
    }
    constexpr float BAND = 56;
    for (const char* name : {"FadeTop", "FadeBottom"}) {
        engine::GameObject* band = view->FindChild(name);
        if (!band) continue;
        // The bands sit inside the top and bottom edges. In a box 600 high their centres are at
        // 272 and -272, so with half their 56 added they end exactly at the edge. The steps inside
        // a band take the new width but keep their own heights.
        const float sign = band->name() == "FadeTop" ? 1.0f : -1.0f;
        band->SetLocalPosition({0, sign * (box.size.y - BAND) / 2});
        band->SetSize({box.size.x - 60, BAND});
        for (int i = 0; i < band->childCount(); ++i) {
            engine::GameObject* step = band->GetChild(i);
            step->SetSize({box.size.x - 60, step->size().y});
        }
    }
    list->SetVerticalNormalizedPosition(at);
}

std::vector<GameObject*> UiFactory::CardNodes(GameObject* card, const std::string& name) {
    std::vector<GameObject*> out;
    if (!card || name.empty()) return out;
    // A plain name yields one node at most, and a name that matches nothing yields an empty list,
    // so a misspelt entry in a WideCard is skipped without notice.
    if (name.back() != '*') {
        if (GameObject* o = card->FindChild(name)) out.push_back(o);
        return out;
    }
    // For "Page/Week*" the parent is "Page" and the prefix is the 4 characters between the slash
    // and the star, "Week". Without a slash the card's direct children are searched. A bare "*"
    // leaves an empty prefix, which matches every child.
    const size_t slash = name.rfind('/');
    GameObject* parent = slash == std::string::npos ? card : card->FindChild(name.substr(0, slash));
    const std::string prefix =
        name.substr(slash == std::string::npos ? 0 : slash + 1,
                    name.size() - 1 - (slash == std::string::npos ? 0 : slash + 1));
    if (!parent) return out;
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->GetChild(i);
        if (child->name().rfind(prefix, 0) == 0) out.push_back(child);
    }
    return out;
}

void UiFactory::Rearrange(GameObject* root, WideCard wide) {
    GameObject* card = root ? root->FindChild("Card") : nullptr;
    if (!card) return;
    // Every node the wide card moves or sizes, with its portrait place.
    struct Spot {
        engine::Ref<GameObject> node;
        Vec2 pos, size;
        Vec2 widePos, wideSize;
    };
    // Places are recorded once, at the moment of the call, so nodes added or moved afterwards are
    // not accounted for. A node named more than once gets several entries, and the last one wins
    // because each sets both position and size; entries from places therefore override those from
    // moves.
    std::vector<Spot> spots;
    for (const WideCard::Move& move : wide.moves) {
        for (const std::string& name : move.names) {
            for (GameObject* o : CardNodes(card, name)) {
                spots.push_back({engine::Ref<GameObject>(o), o->localPosition(), o->size(),
                                 o->localPosition() + move.shift, o->size()});
            }
        }
    }
    for (const WideCard::Place& place : wide.places) {
        for (GameObject* o : CardNodes(card, place.name)) {
            spots.push_back({engine::Ref<GameObject>(o), o->localPosition(), o->size(), place.pos,
                             place.size});
        }
    }
    // Kept aside because the callback overwrites the card's size; reading it there could return
    // the wide size as if it were the tall one.
    const Vec2 tall = card->size();
    engine::Ref<GameObject> ref(root);
    // Everything is captured by value, since the callback is used again long after this call's
    // local variables are gone.
    ShapeLayout::Attach(root, [ref, spots, tall, wide](Vec2 canvas) {
        GameObject* r = ref.Get();
        GameObject* c = r ? r->FindChild("Card") : nullptr;
        if (!c) return;
        // The wide form on a landscape canvas, and on a squarer one where the tall card would
        // have to shrink more than the wide one.
        const bool landscape = ShapeLayout::IsLandscape(canvas) ||
                               CardScale(wide.size, canvas) > CardScale(tall, canvas) + 1e-3f;
        // Take a tall card of 600 x 1100 and a wide one of 1000 x 640 on a 1000 x 1000 canvas: the
        // scales are about 0.85 and 0.94, so the wide form is chosen. The small margin in the
        // comparison keeps the tall form when both fit at full size.
        const Vec2 size = landscape ? wide.size : tall;
        c->SetSize(size);
        if (GameObject* rim = r->FindChild("Rim")) rim->SetSize(size + Vec2{8, 8});
        if (GameObject* shadow = r->FindChild("Shadow")) shadow->SetSize(size + Vec2{16, 16});
        // Only the height is worked out anew. This runs before the recorded nodes are placed, so a
        // WideCard that names "Title" has the final say.
        if (GameObject* title = c->FindChild("Title")) {
            title->SetLocalPosition({title->localPosition().x, CardTitleY(size)});
        }
        for (const Spot& spot : spots) {
            GameObject* o = spot.node.Get();
            if (!o) continue;
            const Vec2 pos = landscape ? spot.widePos : spot.pos;
            const Vec2 sz = landscape ? spot.wideSize : spot.size;
            // A scroll list needs its content and fading ends adjusted along with its box, which
            // setting the position and size alone would not do.
            if (auto* list = o->GetComponent<engine::ScrollView>()) {
                PlaceList(list, {pos, sz});
            } else {
                o->SetLocalPosition(pos);
                o->SetSize(sz);
            }
        }
        // Must stay last: it reads the card's current size, and the scale for the previous form
        // would be wrong for the new one.
        ApplyCardFit(r, canvas);
    });
}

void UiFactory::MakeToast(GameObject* canvas) {
    GameObject* root = Node(canvas, "Toast", {0, -60}, {640, 120});
    auto* anim = root->AddComponent<engine::Animator>();
    engine::AnimState hidden;
    hidden.name = "Hidden";
    hidden.length = 0.3f;
    hidden.alpha = engine::AnimState::Track<float>{1, 0};
    anim->AddState(hidden);
    engine::AnimState shown;
    shown.name = "Shown";
    shown.length = 0.25f;
    shown.alpha = engine::AnimState::Track<float>{0, 1};
    // The toast rises 24 pixels as it fades in, from -84 to its resting place at -60. The track is
    // built from the root's position at this moment, so moving the root later does not change
    // where the animation ends.
    shown.position =
        engine::AnimState::Track<Vec2>{root->localPosition() - Vec2{0, 24}, root->localPosition()};
    anim->AddState(shown);
    anim->SetDefaultState("Hidden");
    // A single flag drives both directions from any state, so a toast can be hidden while it is
    // still appearing and shown again while it fades.
    anim->AddBoolTransition("*", "show", true, "Shown");
    anim->AddBoolTransition("*", "show", false, "Hidden");
    Image* bubble =
        Panel(root, "Bubble", {0, 0}, {400, 90}, Theme::TOAST, Image::Shape::RoundedRectangle, 30);
    engine::Text* label = Label(bubble->gameObject(), "Message", "", {0, 0}, {580, 60},
                                Theme::TEXT_SMALL + 2, Theme::ON_INK, Theme::LETTER_FACE);
    // The toast component is handed the bubble and the message as separate objects, so both must
    // be created before this point.
    auto* toast = root->AddComponent<Toast>();
    toast->backgroundTransform = bubble->gameObject();
    toast->messageTransform = label->gameObject();
    root->SetAlpha(0);
}
