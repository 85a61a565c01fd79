/*
 * Turns presses in the settings dialog into stored preferences and shows the stored state back.
 * The handlers for switches, volumes and text size write the preference, let the Music or Sound
 * object apply it where one is concerned and exists, save, click and then call Refresh, which
 * reads the state anew instead of being handed the new value. The reminder goes through
 * DailyReminder, whose line Update watches for changes. Backup and restore choose the folder and
 * file here, leave the work to Backup, and report with one message that is logged, shown and
 * returned.
 */
#include "ui/SettingsDialog.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/GameState.h"
#include "content/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/UserFolders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/Backup.h"
#include "progress/DailyReminder.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "ui/DialogController.h"
#include "ui/DialogShow.h"
#include "ui/Music.h"
#include "ui/Sound.h"
#include "ui/Toast.h"

// The stored value is brought into range before the step, so a stray 250 steps down to 90 and not
// to 100; 95 stepped up stops at 100. With 0 steps this is a plain clamp, which is how Refresh
// uses it.
int SettingsDialog::SteppedVolume(int volume, int steps) {
    return std::clamp(std::clamp(volume, 0, 100) + steps * VOLUME_STEP, 0, 100);
}

void SettingsDialog::Start() {
    Dialog::Start();
    Refresh();
}

void SettingsDialog::ToggleMusic() {
    const bool on = !Music::IsEnabled();
    if (Music* music = Music::instance()) {
        music->SetEnabled(on, true);
    } else {
        // With no Music object to tell, the choice is still stored.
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
    // Written before ApplyVolume, which reads the volume back from the preference.
    Prefs::soundVolume = SteppedVolume(Prefs::soundVolume.Get(), steps);
    if (Sound* sound = Sound::instance()) sound->ApplyVolume();
    SecurePrefs::Save();
    // The click is heard at the new volume.
    PlayButton();
    Refresh();
}

void SettingsDialog::SetTextSize(int choice) {
    // Kept to the three choices that have a segment in Refresh.
    Prefs::textSize = std::clamp(choice, 0, 2);
    SecurePrefs::Save();
    PlayButton();
    Refresh();
}

void SettingsDialog::Update() {
    Dialog::Update();
    DailyReminder::Poll();
    auto* note = reminderNote.Get();
    // The reminder's line can change while the dialog is open, so it is compared on each update
    // and the dialog redrawn on a difference. Refresh writes the new line, which ends the
    // mismatch.
    if (note && note->text != DailyReminder::Note()) Refresh();
}

void SettingsDialog::ToggleReminder() {
    PlayButton();
    DailyReminder::Toggle();
    Refresh();
}

void SettingsDialog::StepReminderHour(int steps) {
    PlayButton();
    DailyReminder::StepHour(steps);
    Refresh();
}

void SettingsDialog::ShowCredits() {
    PlayButton();
    if (auto* dc = DialogController::instance()) dc->ShowDialog(DialogType::Credits, DialogShow::STACK);
}

std::filesystem::path SettingsDialog::BackupFolder() {
    // A variable set to an empty string counts as not set.
    if (const char* chosen = std::getenv("VELMORA_BACKUP_DIR"); chosen && *chosen) return chosen;
    return engine::UserFolders::Documents();
}

// Compares names as text and ignores file dates, so copying or touching an old backup does not
// make it the newest. This relies on later backups having names that sort later.
std::optional<std::filesystem::path> SettingsDialog::NewestBackup(
    const std::filesystem::path& folder) {
    std::optional<std::filesystem::path> newest;
    std::error_code ec;
    // With the error code passed, a folder that is missing or cannot be opened gives an empty
    // walk, and so no backup, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match at the very start alone, so this tests the
        // prefix.
        if (name.rfind(std::string(Backup::FORMAT) + "-", 0) != 0 ||
            entry.path().extension() != ".json") {
            continue;
        }
        // A folder with a fitting name is passed over, as is an entry whose kind cannot be read.
        if (!entry.is_regular_file(ec)) continue;
        if (!newest || name > newest->filename().string()) newest = entry.path();
    }
    return newest;
}

namespace {
// Shows a message for long enough to read a path.
void Say(const std::string& message) {
    // The log gets the message even when there is no Toast to show it.
    engine::Log::Info("settings: " + message);
    if (Toast* toast = Toast::instance()) toast->ShowMessage(message, 4.0f);
}
}  // namespace

std::string SettingsDialog::BackUpProgress() {
    PlayButton();
    const std::filesystem::path folder = BackupFolder();
    std::string said;
    if (folder.empty()) {
        said = "No folder to back up to";
    } else {
        std::error_code ec;
        // The error is not looked at here: Backup::Write decides whether the backup succeeded, and
        // the problem it returns goes into the message.
        std::filesystem::create_directories(folder, ec);
        const std::filesystem::path file = folder / Backup::FileName();
        if (auto problem = Backup::Write(file)) {
            said = "The backup could not be written: " + *problem;
        } else {
            said = "Progress backed up to " + file.string();
        }
    }
    Say(said);
    return said;
}

// A missing backup and a refused one both end in a message, with the current scene left open; only
// a successful restore clears the cached progress and loads the home scene.
std::string SettingsDialog::RestoreProgress() {
    PlayButton();
    const std::filesystem::path folder = BackupFolder();
    const auto file = folder.empty() ? std::nullopt : NewestBackup(folder);
    std::string said;
    if (!file) {
        said = "No backup found in " + (folder.empty() ? std::string("any folder") : folder.string());
    } else if (auto problem = Backup::RestoreFile(*file)) {
        said = "Not restored: " + file->filename().string() + " - " + *problem;
    } else {
        said = "Progress restored from " + file->string();
        // Everything read from the old save is read again: the menus open on the restored one.
        GameState::unlockedWorld = GameState::unlockedSubWorld = GameState::unlockedLevel = -1;
        // Comes after the reset above, so the scene does not start from the old save's unlock
        // values.
        engine::Engine::LoadScene(SceneNames::HOME);
    }
    Say(said);
    return said;
}

// Each reference is checked before use, so a dialog built without some of these parts still
// refreshes the others.
void SettingsDialog::Refresh() {
    // The button is looked up on the knob's parent, the root of the switch, so that is where the
    // name goes.
    auto name = [](const engine::Ref<engine::GameObject>& knob, const std::string& text) {
        engine::GameObject* o = knob.Get() ? knob->parent() : nullptr;
        if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr) b->accessibleName = text;
    };
    auto showSwitch = [this](Switch& sw, bool on) {
        if (auto* t = sw.state.Get()) t->text = on ? "On" : "Off";
        if (auto* track = sw.track.Get()) track->color = on ? switchOn : switchOff;
        // With knobTravel at 32, the knob sits at x = 32 when on and the word at -28.8; when off,
        // the two signs swap.
        if (auto* knob = sw.knob.Get()) knob->SetLocalPosition({on ? knobTravel : -knobTravel, 0});
        // The word sits on the side the knob left.
        if (auto* t = sw.state.Get()) {
            t->gameObject()->SetLocalPosition({on ? -knobTravel * 0.9f : knobTravel * 0.9f, 1});
        }
    };
    // The percentage stays readable while the sound is off; the step buttons stop responding and
    // the parts dim.
    auto showVolume = [](Volume& v, int percent, bool live) {
        if (auto* t = v.value.Get()) t->text = std::to_string(SteppedVolume(percent, 0)) + "%";
        if (auto* b = v.down.Get()) b->interactable = live;
        if (auto* b = v.up.Get()) b->interactable = live;
        for (auto& part : v.parts) {
            if (auto* o = part.Get()) o->SetAlpha(live ? 1.0f : DISABLED_ALPHA);
        }
    };
    showSwitch(musicSwitch, Music::IsEnabled());
    showSwitch(soundSwitch, Sound::IsEnabled());
    showVolume(musicVolume, Prefs::musicVolume.Get(), Music::IsEnabled());
    showVolume(soundVolume, Prefs::soundVolume.Get(), Sound::IsEnabled());
    // The reminder: dimmed where the platform cannot remind; its hour where the player picks it.
    const bool offered = DailyReminder::Offered();
    showSwitch(reminderSwitch, DailyReminder::IsOn());
    // A screen reader hears each switch with its state.
    name(musicSwitch.knob, std::string("Music: ") + (Music::IsEnabled() ? "on" : "off"));
    name(soundSwitch.knob, std::string("Sound: ") + (Sound::IsEnabled() ? "on" : "off"));
    name(reminderSwitch.knob,
         std::string("Daily reminder: ") + (DailyReminder::IsOn() ? "on" : "off"));
    if (auto* knob = reminderSwitch.knob.Get()) {
        if (auto* root = knob->parent()) {
            root->SetAlpha(offered ? 1.0f : DISABLED_ALPHA);
            if (auto* b = root->GetComponent<engine::Button>()) b->interactable = offered;
        }
    }
    if (auto* note = reminderNote.Get()) note->text = DailyReminder::Note();
    // Hidden both where no reminder is offered and where the hour is not the player's to pick; its
    // label is filled in either way.
    if (auto* row = reminderHourRow.Get()) row->SetActive(offered && DailyReminder::TakesTime());
    if (auto* t = reminderHour.value.Get()) t->text = DailyReminder::HourText(DailyReminder::Hour());
    // A stored value out of range still marks one segment: 5 marks the last.
    const int chosen = std::clamp(Prefs::textSize.Get(), 0, 2);
    for (size_t i = 0; i < textSizes.size(); ++i) {
        const bool on = static_cast<int>(i) == chosen;
        if (auto* label = textSizes[i].label.Get()) {
            label->color = on ? chosenColor : unchosenColor;
            label->text = textSizeNames[i];
        }
        if (auto* face = textSizes[i].face.Get()) face->color = on ? chosenFace : unchosenFace;
    }
}
