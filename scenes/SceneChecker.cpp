/*
 * Builds the splash picture and starts the controller behind it. The drawing is static apart from
 * the loading dots, which are handed to a LoadingIndicator; moving on to another scene is left to
 * the controller.
 */
#include "scenes/SceneChecker.h"

#include "content/SceneNames.h"
#include "menus/LoadingIndicator.h"
#include "menus/SceneChecker.h"
#include "scenes/MenuScreen.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Image;

void scenes::SceneChecker::Build() {
    // The leading :: picks the global component, as the plain name would mean this builder class.
    // The last argument turns off the daily reward.
    MenuScreen::Controller<::SceneChecker>(SceneNames::SCENE_CHECKER, Music::Type::None, false);

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);
    UiFactory::Icon(canvas, "Cross", "ornament_cross", {0, 250}, 96, Theme::GOLD);
    UiFactory::Label(canvas, "Title", "Velmora", {0, 110}, {640, 150}, Theme::TEXT_HERO,
                     Theme::INK);
    UiFactory::Ornament(canvas, "TitleRule", {0, 20}, 380);
    UiFactory::Label(canvas, "Subtitle", "Verses of the King James Bible", {0, -30}, {620, 50},
                     Theme::TEXT_SMALL + 4, Theme::INK_SOFT);

    GameObject* dots = UiFactory::Node(canvas, "Loading", {0, -260}, {160, 30});
    for (int i = 0; i < 3; ++i) {
        // The dots' centres fall at x -40, 0 and 40.
        UiFactory::Panel(dots, "Dot" + std::to_string(i), {-40.0f + 40.0f * i, 0}, {18, 18},
                         Theme::GOLD_DEEP, Image::Shape::Circle);
    }
    // Added after the dots, so they already exist as children when the indicator is attached.
    dots->AddComponent<LoadingIndicator>();
    UiFactory::Label(canvas, "LoadingText", "Opening the scroll", {0, -310}, {500, 44},
                     Theme::TEXT_SMALL, Theme::INK_MUTED);
}
