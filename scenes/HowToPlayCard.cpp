/*
 * Builds the dialog card that teaches the game in four steps, each a small picture beside a
 * heading and a line of text. The template walks a table of steps: for each it makes a row and an
 * empty picture node, then hands that node to the step's drawing function, which places its pieces
 * around the node's centre. Rows go down at a fixed pitch, and a closing table of offsets regroups
 * them for a landscape canvas, finding them by node name. The names and the order of the steps
 * must therefore stay in line with that table.
 */
#include "scenes/HowToPlayCard.h"

#include <cmath>
#include <string>

#include "content/Const.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/Dialog.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

// Positions on the card are measured from its centre, so its foot lies at y = -450.
constexpr Vec2 CARD{640, 900};
// The card on a landscape canvas.
constexpr Vec2 WIDE{1220, 600};
// The picture's box and the text column beside it.
constexpr float PICTURE = 124;
constexpr float PICTURE_X = -196;
constexpr float TEXT_X = 76;
// The picture spans x -258 to -134 and the text -120 to 272, which leaves a gap of 14 between
// them.
constexpr float TEXT_WIDTH = 392;
// Centre of the first step and the distance between steps.
constexpr float FIRST_STEP_Y = 236;
// The rows centre at 236, 88, -60 and -208; the last ends at -282, just above the button's top
// edge at -310.
constexpr float STEP = 148;

engine::Text* Letter(GameObject* parent, const std::string& name, const std::string& letter,
                     Vec2 pos, float size, Color color) {
    engine::Text* t = UiFactory::Label(parent, name, letter, pos, {size, size}, size * 0.62f, color,
                                       Theme::LETTER_FACE, true);
    // The hint's cost is set through here too, and a number of several digits has to stay on one
    // line.
    t->wrap = false;
    return t;
}

// Two rows of three cells: a found word over a row still to find.
void CellsPicture(GameObject* box) {
    constexpr float CELL = 34, GAP = 5;
    const char* found = "GOD";
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 3; ++i) {
            // Columns sit at x -39, 0 and 39, so the edges, 38 wide, stay 1 pixel apart and the
            // row's 116 pixels fit the picture's 124.
            const Vec2 at{(i - 1) * (CELL + GAP), row == 0 ? 22.0f : -22.0f};
            const std::string name = "Cell" + std::to_string(row) + std::to_string(i);
            // The edge is made before its cell, which then covers all but a rim of 2 pixels.
            UiFactory::Panel(box, name + "Edge", at, {CELL + 4, CELL + 4},
                             Theme::GOLD.WithAlpha(0.55f), Image::Shape::RoundedRectangle,
                             CELL * 0.2f);
            UiFactory::Panel(box, name, at, {CELL, CELL}, row == 0 ? Theme::GOLD_PALE : Theme::CARD,
                             Image::Shape::RoundedRectangle, CELL * 0.18f);
            if (row == 0)
                Letter(box, name + "Letter", std::string(1, found[i]), at, CELL, Theme::INK);
        }
    }
}

// The wheel with three letters, two of them joined by the gold trail.
void WheelPicture(GameObject* box) {
    UiFactory::Panel(box, "Rim", {}, {PICTURE, PICTURE}, Theme::GOLD_PALE, Image::Shape::Circle);
    UiFactory::Panel(box, "Disc", {}, {PICTURE - 8, PICTURE - 8}, Theme::CARD,
                     Image::Shape::Circle);
    constexpr float R = 34, MARK = 38;
    // Three points 120 degrees apart on a circle of radius R, the first at the top; 0.87 and 0.5
    // are the rounded sine and cosine of 60 degrees.
    const Vec2 at[3] = {{0, R}, {R * 0.87f, -R * 0.5f}, {-R * 0.87f, -R * 0.5f}};
    // The trail from the first letter to the second, under the marks.
    const Vec2 d = at[1] - at[0];
    // A flat bar centred midway between the two letters, as long as their distance, then turned to
    // their direction: d is about (29.6, -51), giving a length of 59 and an angle of -60 degrees.
    GameObject* trail =
        UiFactory::Panel(box, "Trail", (at[0] + at[1]) * 0.5f,
                         {std::sqrt(d.x * d.x + d.y * d.y), 9}, Theme::GOLD.WithAlpha(0.85f),
                         Image::Shape::RoundedRectangle, 4.5f)
            ->gameObject();
    trail->SetLocalRotation(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
    const char* letters = "GOD";
    for (int i = 0; i < 3; ++i) {
        const bool joined = i < 2;
        if (joined) {
            UiFactory::Panel(box, "Mark" + std::to_string(i), at[i], {MARK, MARK}, Theme::GOLD,
                             Image::Shape::Circle);
        }
        Letter(box, "Letter" + std::to_string(i), std::string(1, letters[i]), at[i], MARK,
               joined ? Theme::ON_INK : Theme::INK);
    }
}

// The bonus button's star with a coin beside it.
void StarPicture(GameObject* box) {
    UiFactory::Panel(box, "Face", {-8, 6}, {96, 96}, Theme::INK, Image::Shape::Circle);
    UiFactory::Icon(box, "Star", "star", {-8, 6}, 56, Theme::GOLD_PALE);
    UiFactory::Panel(box, "Coin", {34, -36}, {44, 44}, Theme::GOLD, Image::Shape::Circle);
    Image* ring = UiFactory::Panel(box, "CoinRing", {34, -36}, {32, 32}, Theme::GOLD_PALE,
                                   Image::Shape::Ring);
    ring->ringThickness = 4;
}

// The hint button with its price.
void HintPicture(GameObject* box) {
    UiFactory::Panel(box, "Face", {-6, -6}, {96, 96}, Theme::GOLD, Image::Shape::Circle);
    Letter(box, "Glyph", "?", {-6, -4}, 80, Theme::INK);
    // The coin and the cost are children of the pill, so their positions count from its centre.
    GameObject* price = UiFactory::Panel(box, "Price", {22, 44}, {64, 40}, Theme::INK,
                                         Image::Shape::RoundedRectangle, 20)
                            ->gameObject();
    UiFactory::Panel(price, "Coin", {-16, 0}, {22, 22}, Theme::GOLD, Image::Shape::Circle);
    Letter(price, "Cost", std::to_string(Const::HINT_COST), {10, 0}, 36, Theme::ON_INK);
}

// One row of the card. The name becomes part of the row's node name, and the text is a std::string
// because the hint's line is put together at run time.
struct Step {
    const char* name;
    void (*picture)(GameObject*);
    std::string heading;
    std::string line;
};

}  // namespace

engine::Template HowToPlayCard::Template() {
    return engine::Template([](GameObject* parent) {
        auto* dialog =
            UiFactory::DialogCard<Dialog>(parent, "HowToPlayDialog", CARD, "How to play");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        // The order here sets each row's height on the card, and the landscape offsets below count
        // on it.
        const Step steps[] = {
            {"Rows", &CellsPicture, "Find the hidden words",
             "Each row of boxes is one word of the verse."},
            {"Wheel", &WheelPicture, "Drag across the letters",
             "Lift to try the word, or type it and press Enter."},
            {"Bonus", &StarPicture, "Extra words earn coins", "Other Bible words fill the star."},
            {"Hint", &HintPicture, "Stuck? Take a hint",
             "A hint reveals a letter for " + std::to_string(Const::HINT_COST) + " coins."},
        };
        float y = FIRST_STEP_Y;
        for (const Step& step : steps) {
            GameObject* row = UiFactory::Node(card, std::string("Step") + step.name, {0, y},
                                              {CARD.x - 2 * Theme::PADDING, STEP});
            step.picture(UiFactory::Node(row, "Picture", {PICTURE_X, 0}, {PICTURE, PICTURE}));
            UiFactory::Label(row, "Heading", step.heading, {TEXT_X, 40}, {TEXT_WIDTH, 44},
                             Theme::TEXT_SMALL, Theme::INK, Theme::LETTER_FACE, true,
                             engine::TextAlign::Left);
            engine::Text* line = UiFactory::Label(
                row, "Line", step.line, {TEXT_X, -38}, {TEXT_WIDTH, 84}, Theme::TEXT_SMALL,
                Theme::INK_SOFT, Theme::TITLE_FACE, false, engine::TextAlign::Left);
            line->wrap = true;
            // Text starts at the top of its box, so a line that wraps grows downwards and its
            // distance from the heading stays the same.
            line->verticalAlignment = engine::TextVerticalAlign::Top;
            y -= STEP;
        }
        auto* gotIt = UiFactory::LabelButton(card, "GotIt", "Got it", {0, -CARD.y / 2 + 92},
                                             {420, 96}, UiFactory::ButtonStyle::Primary);
        // The handler holds a Ref and tests it, since a click may outlive the dialog.
        engine::Ref<Dialog> ref(dialog);
        gotIt->onClick.Add([ref] {
            if (ref) ref->Close();
        });
        // A landscape canvas: the four steps two by two.
        const float top = WIDE.y / 2 - 200;
        // The upper pair centres at y 100 and the lower at -48.
        const float second = top - STEP;
        // Each pair is a shift from the portrait place, not a position: StepHint stands at 236 - 3
        // * 148 = -208, and its shift of 160 brings it to -48. The button rises by 150, from -358
        // to -208, keeping its 92 pixels from the foot of the lower card.
        UiFactory::Rearrange(
            dialog->gameObject(),
            {WIDE,
             {{{"StepRows"}, {-290, top - FIRST_STEP_Y}},
              {{"StepWheel"}, {300, top - (FIRST_STEP_Y - STEP)}},
              {{"StepBonus"}, {-290, second - (FIRST_STEP_Y - 2 * STEP)}},
              {{"StepHint"}, {300, second - (FIRST_STEP_Y - 3 * STEP)}},
              {{"GotIt"}, {0, (CARD.y - WIDE.y) / 2}}}});
        return dialog->gameObject();
    });
}
