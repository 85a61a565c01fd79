#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "ui/Dialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The settings: music and sound switches, music and effect volumes, the size of verse text
// (normal, large, larger) and the credits. Every choice is stored in the preference store at
// once and takes effect at once: the music and effects change volume while playing, the verse
// text takes its size on the next verse shown.
class SettingsDialog : public Dialog {
  public:
    // Steps of a volume button, in percent.
    static constexpr int VOLUME_STEP = 10;

    // The labels of the two switches ("On" / "Off") and of the two volumes ("70%").
    engine::Ref<engine::Text> musicState;
    engine::Ref<engine::Text> soundState;
    engine::Ref<engine::Text> musicVolumeText;
    engine::Ref<engine::Text> soundVolumeText;
    // The labels of the three text-size choices; the chosen one is marked.
    std::array<engine::Ref<engine::Text>, 3> textSizeLabels;
    // Their names, in choice order.
    std::array<std::string, 3> textSizeNames{"Normal", "Large", "Larger"};
    // The settings page and the credits page of the card (one shows at a time).
    engine::Ref<engine::GameObject> settingsPage;
    engine::Ref<engine::GameObject> creditsPage;
    // Colours of a chosen and an unchosen text-size label.
    engine::Color chosenColor;
    engine::Color unchosenColor;

    // Switches music on or off.
    void ToggleMusic();
    // Switches sound effects on or off.
    void ToggleSound();
    // Moves the music (or effect) volume by steps of VOLUME_STEP, within 0 to 100.
    void StepMusicVolume(int steps);
    void StepSoundVolume(int steps);
    // Chooses the verse text size: 0 normal, 1 large, 2 larger.
    void SetTextSize(int choice);
    // Shows the credits page, or the settings again.
    void ShowCredits(bool show);
    // Writes the stored choices into the labels and marks.
    void Refresh();

    // A volume in percent moved by steps and kept within 0 to 100.
    static int SteppedVolume(int volume, int steps);

  protected:
    void Start() override;
};
