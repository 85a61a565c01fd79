#include "services/ButtonRate.h"

#include "progress/CUtils.h"

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::RateGame();
}
