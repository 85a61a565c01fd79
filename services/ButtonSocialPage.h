#pragma once

#include <string>

#include "menus/MyButton.h"

// A button that opens the game's page on the social network.
class ButtonSocialPage : public MyButton {
  public:
    // The page identifier handed to CUtils::LikeSocialPage.
    std::string socialPageID;

    // The button sound, then CUtils::LikeSocialPage.
    void OnButtonClick() override;
};
