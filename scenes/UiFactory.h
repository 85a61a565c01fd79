#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/Theme.h"
#include "ui/Box.h"

namespace engine {
class ScrollView;
}  // namespace engine
class Dialog;
class DialogController;

// Builders of the pieces every screen is made of, in the game's look (Theme): the canvas, plain
// nodes, panels, labels, labelled and round icon buttons, a title bar, gold ornaments, the dialog
// card skeleton with its opening and closing animations, and the dialog layer (dim overlay,
// dialog controller, toast) that sits on top of a screen. Positions and sizes are canvas pixels,
// relative to the parent's centre.
class UiFactory {
  public:
    // The look of a labelled button.
    enum class ButtonStyle {
        // Deep ink with parchment text: the main action of a screen or dialog.
        Primary,
        // Parchment with ink text and a gold rim: the other choices.
        Secondary,
    };

    // The root of a screen's interface at 1/100 scale: the camera's canvas, in the window's shape
    // (720 x 1280 canvas pixels in the reference portrait), following the window's changes.
    static engine::GameObject* MakeCanvas(const std::string& name = "Canvas");
    // Makes a node fill its parent's rectangle, less an inset on every side, also after the
    // parent changes size. Returns the node.
    static engine::GameObject* Fill(engine::GameObject* node, float inset = 0);
    // A plain node.
    static engine::GameObject* Node(engine::GameObject* parent, const std::string& name,
                                    engine::Vec2 pos, engine::Vec2 size);
    // A filled shape (rectangle by default). Panels are not touch targets unless asked.
    static engine::Image* Panel(engine::GameObject* parent, const std::string& name,
                                engine::Vec2 pos, engine::Vec2 size, engine::Color color,
                                engine::Image::Shape shape = engine::Image::Shape::Rectangle,
                                float radius = 0);
    // A sprite of the sprite library in a square box.
    static engine::Image* Icon(engine::GameObject* parent, const std::string& name,
                               const std::string& sprite, engine::Vec2 pos, float side,
                               engine::Color color);
    // A text label in its own rectangle (fontSize is raised to Theme::TEXT_MIN if smaller).
    static engine::Text* Label(engine::GameObject* parent, const std::string& name,
                               const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                               float fontSize, engine::Color color,
                               engine::FontFace face = Theme::TITLE_FACE, bool bold = false,
                               engine::TextAlign align = engine::TextAlign::Center);
    // A pill-shaped button with a label and a soft shadow (at least TOUCH_MIN high). The label
    // object is named "Label".
    static engine::Button* LabelButton(engine::GameObject* parent, const std::string& name,
                                       const std::string& label, engine::Vec2 pos,
                                       engine::Vec2 size, ButtonStyle style = ButtonStyle::Primary);
    // A round button holding a sprite, with an optional caption under it. The icon object is
    // named "Icon".
    static engine::Button* IconButton(engine::GameObject* parent, const std::string& name,
                                      const std::string& sprite, engine::Vec2 pos,
                                      const std::string& caption = "");
    // A screen's title bar across the top: a title, a gold rule and, when asked, a back button
    // named "Back" on its left. Returns the bar.
    static engine::GameObject* TitleBar(engine::GameObject* canvas, const std::string& title,
                                        bool withBack);
    // A thin gold rule with a diamond in its middle.
    static engine::GameObject* Ornament(engine::GameObject* parent, const std::string& name,
                                        engine::Vec2 pos, float width);
    // The full-screen parchment page with its gold frame, drawn behind everything else.
    static engine::GameObject* Background(engine::GameObject* canvas);

    // The skeleton of a dialog template: a full-screen root with the animation controller (rest
    // "Idle", triggers "show" and "hide") and a component of type T, a card of the given size
    // named "Card" with shadow and gold rim, and a title label (the dialog's title). Returns
    // the dialog; its content goes under dialog->gameObject()->FindChild("Card").
    template <typename T>
    static T* DialogCard(engine::GameObject* parent, const std::string& name, engine::Vec2 cardSize,
                         const std::string& title) {
        engine::GameObject* root = DialogRoot(parent, name);
        T* dialog = root->AddComponent<T>();
        FinishDialog(dialog, root, cardSize, title);
        return dialog;
    }

    // Adds the toast (hidden until a message shows) to a canvas.
    static void MakeToast(engine::GameObject* canvas);
    // The scale a dialog card of the given size takes on a canvas: 1, or less where the card
    // would not fit inside the page's frame (a landscape canvas and a tall card).
    static float CardScale(engine::Vec2 cardSize, engine::Vec2 canvas);
    // Keeps a dialog root's card (its "Shadow", "Rim" and "Card") at CardScale for the canvas,
    // now and whenever the canvas changes shape (DialogCard does it for every card).
    static void FitCard(engine::GameObject* root);
    // Scales a dialog root's card to CardScale for its current size on a canvas of the given
    // size now; a card that lays itself out anew for a shape calls it last.
    static void ApplyCardFit(engine::GameObject* root, engine::Vec2 canvas);
    // How a dialog card is arranged anew on a landscape canvas: the card (with its rim, shadow
    // and title) takes `size`, and its nodes move side by side instead of one under another.
    struct WideCard {
        // A group of the card's nodes moved together by `shift` from their portrait places. A
        // name is a path from the card ("Page/Music"); a trailing '*' takes every child of that
        // parent whose name starts so ("Weekday*").
        struct Move {
            std::vector<std::string> names;
            engine::Vec2 shift;
        };
        // A node given a size and place of its own (a list made shorter and wider); a scroll
        // list keeps its scroll as a fraction.
        struct Place {
            std::string name;
            engine::Vec2 pos;
            engine::Vec2 size;
        };
        engine::Vec2 size;
        std::vector<Move> moves = {};
        std::vector<Place> places = {};
    };
    // Lays a dialog root's card out as `wide` on a landscape canvas (or a squarer one where the
    // wide card fits larger) and as the template built it on any other, now and after every change of shape; the card is then fitted (FitCard).
    // Call it last in a template, when every node is in its portrait place.
    static void Rearrange(engine::GameObject* root, WideCard wide);
    // Moves and resizes a scrolling list (one with "Content" and fading ends, as MenuScreen
    // makes them): its content keeps its place as a fraction of the scroll, and its width
    // follows when contentWidth is set.
    static void PlaceList(engine::ScrollView* list, const Box& box, bool contentWidth = true);
    // The nodes of a card a WideCard name stands for.
    static std::vector<engine::GameObject*> CardNodes(engine::GameObject* card,
                                                      const std::string& name);
    // The room kept around a dialog card (with its rim and shadow) inside the canvas.
    static constexpr float CARD_AIR = 20;
    // Vertical position of a card's title, from the card's centre.
    static float CardTitleY(engine::Vec2 cardSize);

  private:
    static engine::GameObject* DialogRoot(engine::GameObject* parent, const std::string& name);
    static void FinishDialog(Dialog* dialog, engine::GameObject* root, engine::Vec2 cardSize,
                             const std::string& title);
};
