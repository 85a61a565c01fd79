#include "scenes/MenuScreen.h"

#include "engine/anim/Animator.h"
#include "engine/input/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "menus/ButtonGotoScene.h"
#include "menus/ModeController.h"
#include "menus/ScreenFader.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"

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

engine::Text* MenuScreen::Subtitle(engine::GameObject* canvas, const std::string& text) {
    float top = canvas->size().y / 2;
    return UiFactory::Label(canvas, "Subtitle", text, {0, top - 24 - Theme::TITLE_BAR_HEIGHT - 22},
                            {620, 44}, Theme::TEXT_SMALL, Theme::GOLD_DEEP);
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
    engine::GameObject* content = UiFactory::Node(view, "Content", {0, size.y / 2}, {size.x, 0});
    content->SetPivot({0.5f, 1.0f});
    scroll->content = content;
    return scroll;
}

std::string MenuScreen::ModeName() {
    switch (ModeController::Current()) {
        case ModeType::CLASSIC:
            return "Classic";
        case ModeType::CHAPTER:
            return "Chapter mode";
        case ModeType::BOOK:
            return "Book mode";
        case ModeType::BIBLE:
            return "Bible mode";
    }
    return "";
}
