#include "menus/ButtonGotoScene.h"

#include "flow/SceneLoader.h"
#include "progress/Prefs.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"

void ButtonGotoScene::OnButtonClick() {
    MyButton::OnButtonClick();
    SceneLoader::LoadScene(sceneName, useScreenFader);
    Prefs::lastSceneVisited = sceneName;
}

void ButtonGotoScene::Update() {
    if (!useKeyCode || !engine::Input::KeyDown(keyCode)) return;
    // A dialog that closed on this very press took the key.
    if (DialogController::AnyDialogShowing() || Dialog::BackKeyTakenThisFrame()) return;
    OnButtonClick();
}
