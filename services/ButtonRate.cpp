/*
 * Runs the base click handling, then calls GameLinks::RateGame.
 */
#include "services/ButtonRate.h"

#include "services/GameLinks.h"

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    GameLinks::RateGame();
}
