#include "ui/ButtonMusicToggle.h"

#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "ui/Music.h"

void ButtonMusicToggle::Start() {
    TButton::Start();
    SetIsOn(Music::IsEnabled());
}

void ButtonMusicToggle::Update() {
    if (isOn != Music::IsEnabled()) SetIsOn(Music::IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
    TButton::OnButtonClick();
    if (Music::instance()) {
        Music::instance()->SetEnabled(isOn, true);
    } else {
        // Without a player the switch is still remembered for the next run.
        Prefs::musicEnabled = isOn;
    }
    // The player's choice goes to disk at once, so it survives even an abrupt end.
    SecurePrefs::Save();
}
