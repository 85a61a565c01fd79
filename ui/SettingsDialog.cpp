/*
 * Turns choices on the settings card into stored preferences. Each change writes the preference,
 * passes an audio change to the live Music or Sound object if there is one, saves, plays the
 * click, then calls Refresh, which fills the labels from the preferences. The click comes after
 * the change so that it follows the new setting.
 */
#include "ui/SettingsDialog.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "ui/Music.h"
#include "ui/Sound.h"

int SettingsDialog::SteppedVolume(int volume, int steps) {
    // The stored value is clamped before stepping, so 130 stepped by -1 gives 90, not 100; zero
    // steps just clamps.
    return std::clamp(std::clamp(volume, 0, 100) + steps * VOLUME_STEP, 0, 100);
}

void SettingsDialog::Start() {
    Dialog::Start();
    Refresh();
    // The card opens on its settings page, whatever state the two pages were built in.
    ShowCredits(false);
}

void SettingsDialog::ToggleMusic() {
    const bool on = !Music::IsEnabled();
    if (Music* music = Music::instance()) {
        music->SetEnabled(on, true);
    } else {
        // With no Music object there is nothing playing to update, so the preference alone
        // changes.
        Prefs::musicEnabled = on;
    }
    SecurePrefs::Save();
    PlayButton();
    Refresh();
}

void SettingsDialog::ToggleSound() {
    const bool on = !Sound::IsEnabled();
    if (Sound* sound = Sound::instance()) {
        sound->SetEnabled(on);
    } else {
        Prefs::soundEnabled = on;
    }
    SecurePrefs::Save();
    PlayButton();
    Refresh();
}

void SettingsDialog::StepMusicVolume(int steps) {
    Prefs::musicVolume = SteppedVolume(Prefs::musicVolume.Get(), steps);
    if (Music* music = Music::instance()) music->ApplyVolume();
    SecurePrefs::Save();
    PlayButton();
    Refresh();
}

void SettingsDialog::StepSoundVolume(int steps) {
    Prefs::soundVolume = SteppedVolume(Prefs::soundVolume.Get(), steps);
    if (Sound* sound = Sound::instance()) sound->ApplyVolume();
    SecurePrefs::Save();
    // The click is heard at the new volume.
    PlayButton();
    Refresh();
}

void SettingsDialog::SetTextSize(int choice) {
    Prefs::textSize = std::clamp(choice, 0, 2);
    SecurePrefs::Save();
    PlayButton();
    Refresh();
}

void SettingsDialog::ShowCredits(bool show) {
    if (auto* page = settingsPage.Get()) page->SetActive(!show);
    if (auto* page = creditsPage.Get()) page->SetActive(show);
}

void SettingsDialog::Refresh() {
    if (auto* t = musicState.Get()) t->text = Music::IsEnabled() ? "On" : "Off";
    if (auto* t = soundState.Get()) t->text = Sound::IsEnabled() ? "On" : "Off";
    if (auto* t = musicVolumeText.Get()) {
        t->text = std::to_string(SteppedVolume(Prefs::musicVolume.Get(), 0)) + "%";
    }
    if (auto* t = soundVolumeText.Get()) {
        t->text = std::to_string(SteppedVolume(Prefs::soundVolume.Get(), 0)) + "%";
    }
    // A stored value out of range marks the nearest choice, so 7 marks the third label.
    const int chosen = std::clamp(Prefs::textSize.Get(), 0, 2);
    for (size_t i = 0; i < textSizeLabels.size(); ++i) {
        if (auto* label = textSizeLabels[i].Get()) {
            const bool on = static_cast<int>(i) == chosen;
            label->color = on ? chosenColor : unchosenColor;
            label->text = (on ? "\u2022 " : "") + textSizeNames[i];
        }
    }
}
