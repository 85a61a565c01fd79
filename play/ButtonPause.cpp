#include "play/ButtonPause.h"

#include "play/PlayActions.h"

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    // No advert here: pausing is not a break between verses.
    PlayActions::OpenPause();
}
