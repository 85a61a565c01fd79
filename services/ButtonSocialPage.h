#pragma once

#include <string>

#include "ui/MyButton.h"

// A button that opens the game's page on the social network.
class ButtonSocialPage : public MyButton {
  public:
    // The page identifier handed to GameLinks::LikeSocialPage.
    std::string socialPageID;

    // The button sound, then GameLinks::LikeSocialPage.
    void OnButtonClick() override;
};
