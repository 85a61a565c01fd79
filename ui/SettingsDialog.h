#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "ui/Dialog.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The settings: music and sound switches, music and effect volumes, the size of verse text
// (normal, large, larger) and the credits. Every choice is stored in the preference store at
// once and takes effect at once: the music and effects change volume while playing, the verse
// text takes its size on the next verse shown. A switch is a track with a knob, gold with the
// knob right when on; a volume is out of reach (dimmed, its buttons off) while its sound is
// off; the text sizes are one segmented control, the chosen segment filled. The daily reminder
// is a switch with a line under it (when it comes, or why this platform cannot remind, then
// dimmed) and, where the time is the player's, an hour row. Credits opens the credits card
// over the settings. "Back up progress" writes a backup of the whole save into the backup folder
// (the user's documents folder, or VELMORA_BACKUP_DIR) and says where; "Restore progress" restores
// the newest backup there, or says plainly why it will not (none there, damaged, not a backup,
// from a newer version), and reopens the menus on the restored save.
class SettingsDialog : public Dialog {
  public:
    // Steps of a volume button, in percent.
    static constexpr int VOLUME_STEP = 10;

    // One on/off switch: its state label ("On" / "Off"), its track and its knob.
    struct Switch {
        engine::Ref<engine::Text> state;
        engine::Ref<engine::Image> track;
        engine::Ref<engine::GameObject> knob;
    };
    // One volume row: its value label ("70%"), its two step buttons and every part to dim.
    struct Volume {
        engine::Ref<engine::Text> value;
        engine::Ref<engine::Button> down;
        engine::Ref<engine::Button> up;
        std::vector<engine::Ref<engine::GameObject>> parts;
    };
    // One segment of the text-size control: its label and its face.
    struct Segment {
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Image> face;
    };

    // The music and sound switches.
    Switch musicSwitch;
    Switch soundSwitch;
    // The music and effects volumes.
    Volume musicVolume;
    Volume soundVolume;
    // The daily reminder's switch, its line and its hour row (hidden where the platform picks
    // the time).
    Switch reminderSwitch;
    engine::Ref<engine::Text> reminderNote;
    Volume reminderHour;
    engine::Ref<engine::GameObject> reminderHourRow;
    // The three text-size segments, in choice order.
    std::array<Segment, 3> textSizes;
    // Their names, in choice order.
    std::array<std::string, 3> textSizeNames{"Normal", "Large", "Larger"};
    // A switch's track on and off, and how far its knob travels from the middle.
    engine::Color switchOn;
    engine::Color switchOff;
    float knobTravel = 32;
    // The chosen segment's face and label, and an unchosen segment's.
    engine::Color chosenFace;
    engine::Color chosenColor;
    engine::Color unchosenFace;
    engine::Color unchosenColor;
    // The alpha of a volume row whose sound is off.
    static constexpr float DISABLED_ALPHA = 0.4f;

    // Switches music on or off.
    void ToggleMusic();
    // Switches sound effects on or off.
    void ToggleSound();
    // Moves the music (or effect) volume by steps of VOLUME_STEP, within 0 to 100.
    void StepMusicVolume(int steps);
    void StepSoundVolume(int steps);
    // Chooses the verse text size: 0 normal, 1 large, 2 larger.
    void SetTextSize(int choice);
    // Turns the daily reminder on or off.
    void ToggleReminder();
    // Moves the reminder's hour by steps of one hour.
    void StepReminderHour(int steps);
    // Opens the credits card over the settings.
    void ShowCredits();
    // Writes a backup into the backup folder and tells where (or why not) in a toast; the
    // message shown.
    std::string BackUpProgress();
    // Restores the newest backup of the backup folder, or tells why not, in a toast; the
    // message shown.
    std::string RestoreProgress();
    // The folder backups go to and are restored from: VELMORA_BACKUP_DIR when set, else the
    // user's documents folder (empty where there is none).
    static std::filesystem::path BackupFolder();
    // The newest backup in a folder: the last by name of the files named like Backup::FileName
    // (the names carry the time they were made).
    static std::optional<std::filesystem::path> NewestBackup(const std::filesystem::path& folder);
    // Writes the stored choices into the labels and marks.
    void Refresh();

    // A volume in percent moved by steps and kept within 0 to 100.
    static int SteppedVolume(int volume, int steps);

  protected:
    void Start() override;
    // Takes in the platform's later answer about the reminder and shows it.
    void Update() override;
};
