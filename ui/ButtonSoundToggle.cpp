#include "ui/ButtonSoundToggle.h"

#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "ui/Sound.h"

void ButtonSoundToggle::Start() {
    TButton::Start();
    SetIsOn(Sound::IsEnabled());
}

void ButtonSoundToggle::Update() {
    if (isOn != Sound::IsEnabled()) SetIsOn(Sound::IsEnabled());
}

void ButtonSoundToggle::OnButtonClick() {
    TButton::OnButtonClick();
    if (Sound::instance()) {
        Sound::instance()->SetEnabled(isOn);
    } else {
        // Without a player the switch is still remembered for the next run.
        Prefs::soundEnabled = isOn;
    }
    // The player's choice goes to disk at once, so it survives even an abrupt end.
    SecurePrefs::Save();
}
