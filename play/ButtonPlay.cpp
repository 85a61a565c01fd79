#include "play/ButtonPlay.h"

#include "progress/CUtils.h"

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::LoadScene(gotoIndex, useScreenFader);
}
