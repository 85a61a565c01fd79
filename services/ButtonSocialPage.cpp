#include "services/ButtonSocialPage.h"

#include "progress/CUtils.h"

void ButtonSocialPage::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::LikeSocialPage(socialPageID);
}
