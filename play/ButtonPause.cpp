#include "play/ButtonPause.h"

#include "play/MainController.h"

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    // No advert here: pausing is not a break between verses.
    MainController::OpenPause();
}
