#include "play/ButtonPause.h"

#include "play/MainController.h"

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    MainController::OpenPause();
}
