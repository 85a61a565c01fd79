/*
 * Runs the base click handling, then passes socialPageID to GameLinks.
 */
#include "services/ButtonSocialPage.h"

#include "services/GameLinks.h"

void ButtonSocialPage::OnButtonClick() {
    MyButton::OnButtonClick();
    GameLinks::LikeSocialPage(socialPageID);
}
