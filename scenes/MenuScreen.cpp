/*
 * Puts together the pieces menu scenes share: a wired back button, the line under the title bar
 * and scroll lists with faded ends. The builders add to an object the caller already has and
 * return the part they made, so the caller can go on configuring it. A list starts empty: the
 * caller fills its content and may later move it with PlaceList.
 */
#include "scenes/MenuScreen.h"

#include "engine/anim/Animator.h"
#include "engine/input/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "menus/ButtonGotoScene.h"
#include "menus/ListEdgeFade.h"
#include "menus/ModeController.h"
#include "menus/ScreenFader.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/ShapeLayout.h"

// Null when the title bar or its "Back" child is missing, so a caller must check before using the
// result.
ButtonGotoScene* MenuScreen::BackTo(engine::GameObject* titleBar, const std::string& sceneName) {
    engine::GameObject* back = titleBar ? titleBar->FindChild("Back") : nullptr;
    if (!back) return nullptr;
    auto* go = back->AddComponent<ButtonGotoScene>();
    go->sceneName = sceneName;
    go->useScreenFader = true;
    go->useKeyCode = true;
    go->keyCode = engine::Input::Key::Back;
    return go;
}

// Heights count from the canvas's centre, so the top edge is canvas.y / 2. The 22 is half of the
// 44 high label Subtitle makes. Subtitle and its shape callback both use this sum, which keeps
// them in step.
float MenuScreen::SubtitleY(engine::Vec2 canvas) {
    return canvas.y / 2 - 24 - Theme::TITLE_BAR_HEIGHT - 22;
}

engine::Text* MenuScreen::Subtitle(engine::GameObject* canvas, const std::string& text) {
    engine::Text* label = UiFactory::Label(canvas, "Subtitle", text, {0, SubtitleY(canvas->size())},
                                           {620, 44}, Theme::TEXT_SMALL, Theme::GOLD_DEEP);
    // Under the title bar of any canvas.
    engine::Ref<engine::GameObject> ref(label->gameObject());
    // The label may be gone by the time the shape changes, so the callback holds a Ref and tests
    // it first.
    ShapeLayout::Attach(label->gameObject(), [ref](engine::Vec2 shape) {
        if (ref) ref->SetLocalPosition({0, SubtitleY(shape)});
    });
    return label;
}

engine::ScrollView* MenuScreen::VerticalList(engine::GameObject* canvas, const std::string& name,
                                             engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject* view = UiFactory::Node(canvas, name, pos, size);
    // The view's own touch area, so a drag anywhere in it scrolls.
    auto* hit = view->AddComponent<engine::Image>();
    hit->color = engine::Color(1, 1, 1, 0);
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->horizontal = false;
    scroll->vertical = true;
    // Starts with no height at the view's upper edge; with the pivot at its top, it extends
    // downwards as its height grows.
    engine::GameObject* content = UiFactory::Node(view, "Content", {0, size.y / 2}, {size.x, 0});
    content->SetPivot({0.5f, 1.0f});
    scroll->content = content;
    // Bands of the page colour fading into the list at each end that has more to show.
    auto* fade = view->AddComponent<ListEdgeFade>();
    fade->scroll = scroll;
    constexpr int STEPS = 8;
    constexpr float BAND = 56;
    for (int end = 0; end < 2; ++end) {
        const float sign = end == 0 ? 1.0f : -1.0f;
        engine::GameObject* band =
            UiFactory::Node(view, end == 0 ? "FadeTop" : "FadeBottom",
                            {0, sign * (size.y - BAND) / 2}, {size.x - 60, BAND});
        for (int i = 0; i < STEPS; ++i) {
            const float h = BAND / STEPS;
            const float y = sign * (BAND / 2 - h * (i + 0.5f));
            // In the top band the strips are 56 / 8 = 7 apart, from y 24.5 with alpha 0.9 down to
            // y -24.5 with alpha 0.1125; sign mirrors this for the bottom. The extra 0.5 of height
            // overlaps neighbours so no seam shows.
            UiFactory::Panel(
                band, "Step", {0, y}, {size.x - 60, h + 0.5f},
                Theme::PARCHMENT.WithAlpha(0.9f * (1.0f - static_cast<float>(i) / STEPS)));
        }
        band->SetActive(false);
        (end == 0 ? fade->top : fade->bottom) = band;
    }
    return scroll;
}

void MenuScreen::PlaceList(engine::ScrollView* list, const Box& box, bool contentWidth) {
    UiFactory::PlaceList(list, box, contentWidth);
}

std::string MenuScreen::ModeName() {
    return ModeController::Name(ModeController::Current());
}

void MenuScreen::AddDailyReward(engine::GameObject* controller) {
    ServicesSetup::AddDailyReward(controller);
}
