/*
 * Routes the title screen's button indices to scenes, dialogs and the social page, then plays the
 * click sound for whichever index came in.
 */
#include "menus/HomeController.h"

#include "content/ConfigController.h"
#include "content/SceneNames.h"
#include "flow/SceneLoader.h"
#include "menus/CalendarDialog.h"
#include "menus/MilestonesDialog.h"
#include "menus/MyVersesDialog.h"
#include "menus/StatisticsDialog.h"
#include "progress/Prefs.h"
#include "services/GameLinks.h"
#include "ui/Sound.h"

void HomeController::OnClick(int index) {
    switch (index) {
        case PLAY:
            // Recorded before the load, so the mode selection is already the scene to resume at
            // when it opens.
            Prefs::lastSceneVisited = SceneNames::SELECT_MODE;
            SceneLoader::LoadScene(SceneNames::SELECT_MODE, true);
            break;
        case SOCIAL:
            GameLinks::LikeSocialPage(ConfigController::Config().socialPageID);
            break;
        case STATISTICS:
            StatisticsDialog::Open();
            break;
        case CALENDAR:
            CalendarDialog::Open();
            break;
        case MILESTONES:
            MilestonesDialog::Open();
            break;
        case MY_VERSES:
            MyVersesDialog::Open();
            break;
        // An unknown index opens nothing but still reaches the sound below.
        default:
            break;
    }
    // The sound is skipped when no Sound instance exists.
    if (Sound::instance()) Sound::instance()->PlayButton(Sound::Button::Default);
}
