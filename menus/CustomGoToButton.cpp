/*
 * Turns the current mode into a scene name at the moment of the click and hands that name to the
 * inherited go-to-scene click.
 */
#include "menus/CustomGoToButton.h"

#include "content/SceneNames.h"
#include "menus/ModeController.h"
#include "progress/Prefs.h"

std::string CustomGoToButton::TargetFor(ModeType mode, const std::string& configured) {
    switch (mode) {
        case ModeType::CLASSIC:
            return SceneNames::SELECT_LEVEL;
        case ModeType::CHAPTER:
            return SceneNames::SELECT_SUBWORLD;
        case ModeType::BOOK:
            return SceneNames::SELECT_WORLD;
        case ModeType::BIBLE:
            return SceneNames::SELECT_MODE;
    }
    return configured;
}

void CustomGoToButton::OnButtonClick() {
    // This must come before the inherited click, which loads whatever sceneName holds.
    sceneName = TargetFor(ModeController::Current(), sceneName);
    Prefs::lastSceneVisited = sceneName;
    ButtonGotoScene::OnButtonClick();
}
