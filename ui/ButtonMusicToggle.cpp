#include "ui/ButtonMusicToggle.h"

#include "progress/Prefs.h"
#include "ui/Music.h"

void ButtonMusicToggle::Start() {
    TButton::Start();
    SetIsOn(Music::IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
    TButton::OnButtonClick();
    if (Music::instance) {
        Music::instance->SetEnabled(isOn, true);
    } else {
        // Without a player the switch is still remembered for the next run.
        Prefs::musicEnabled = isOn;
    }
}
