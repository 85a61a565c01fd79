/*
 * Runs the base class's click first, then requests the scene.
 */
#include "play/ButtonPlay.h"

#include "flow/SceneLoader.h"

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    SceneLoader::LoadScene(gotoIndex, useScreenFader);
}
