#include "menus/HomeController.h"

#include "content/ConfigController.h"
#include "menus/SceneNames.h"
#include "progress/CUtils.h"
#include "progress/Prefs.h"
#include "ui/Sound.h"

void HomeController::OnClick(int index) {
    switch (index) {
        case PLAY:
            Prefs::lastSceneVisited = SceneNames::SELECT_MODE;
            CUtils::LoadScene(SceneNames::SELECT_MODE, true);
            break;
        case SOCIAL:
            CUtils::LikeSocialPage(ConfigController::Config().socialPageID);
            break;
        default:
            break;
    }
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}
