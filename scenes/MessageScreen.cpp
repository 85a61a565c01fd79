/*
 * Registers a scene under one fixed name, whose builder lays out an icon, a title, left-aligned
 * text and one button on a fresh canvas. The short Register is the long one with Quit filled in.
 */
#include "scenes/MessageScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"

void MessageScreen::Register(const std::string& title, const std::string& text) {
    Register(title, text, "Quit", [] { engine::Engine::Quit(); });
}

void MessageScreen::Register(const std::string& title, const std::string& text,
                             const std::string& button, std::function<void()> action) {
    // The builder runs when the scene is loaded, after Register has returned, so it captures its
    // own copies of the strings and the action.
    engine::Engine::RegisterScene(SCENE, [title, text, button, action] {
        engine::GameObject* canvas = UiFactory::MakeCanvas();
        UiFactory::Background(canvas);
        const float top = canvas->size().y / 2;
        UiFactory::Icon(canvas, "TopCross", "ornament_cross", {0, top - 120}, 60, Theme::GOLD);
        UiFactory::Label(canvas, "Title", title, {0, top - 230}, {640, 110}, Theme::TEXT_TITLE,
                         Theme::INK);
        UiFactory::Ornament(canvas, "TitleRule", {0, top - 300}, 380);
        auto* body =
            UiFactory::Label(canvas, "Text", text, {0, 40}, {600, 640}, Theme::TEXT_SMALL,
                             Theme::INK, Theme::LETTER_FACE, false, engine::TextAlign::Left);
        body->wrap = true;
        auto* act = UiFactory::LabelButton(canvas, button == "Quit" ? "QuitButton" : "ActionButton",
                                           button, {0, -top + 200}, {Theme::BUTTON_WIDTH, 112});
        // Calling an empty std::function throws, so a button given no action does nothing instead.
        act->onClick.Add([action] {
            if (action) action();
        });
    });
}
