#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The sound effects: button clicks, the word match and the win jingle on one source, and a
// second source for a looped effect. Each effect is a voice of its own at its own volume (the
// call's volume times the player's effect volume): starting one never changes the level of
// another that still sounds. The match chime comes in a few variants, never the same twice
// running. Effects are always started; while the player's switch ("sound_enabled", on by
// default) is off both sources are muted, so they play silently.
class Sound : public engine::Component, public engine::Current<Sound> {
  public:
    // Button sounds, indexing buttonClips.
    enum class Button { Default = 0 };
    // Other effects, indexing otherClips.
    // The effects: a found word, a finished verse, a wrong word, an extra word, and the ticks of
    // letters joined on the wheel (Tick1 for the first letter, rising to Tick7).
    enum class Others {
        Match = 0,
        Win = 1,
        Wrong = 2,
        Extra = 3,
        Tick1 = 4,
        Tick2,
        Tick3,
        Tick4,
        Tick5,
        Tick6,
        Tick7
    };
    // Number of Others.
    static constexpr int OTHERS_COUNT = 11;

    // The source effects play on.
    engine::AudioSource* audioSource = nullptr;
    // The source of the looped effect.
    engine::AudioSource* loopAudioSource = nullptr;
    // Button sounds, indexed by Button.
    std::vector<std::shared_ptr<engine::AudioClip>> buttonClips;
    // Other effects, indexed by Others.
    std::vector<std::shared_ptr<engine::AudioClip>> otherClips;
    // Variants of the match chime played in its place (empty: otherClips' Match).
    std::vector<std::shared_ptr<engine::AudioClip>> matchVariants;
    // The three clip lists at once.
    struct Clips {
        std::vector<std::shared_ptr<engine::AudioClip>> buttons;
        std::vector<std::shared_ptr<engine::AudioClip>> others;
        std::vector<std::shared_ptr<engine::AudioClip>> matches;
    };
    // Where the clips come from when they are made ahead (called once, at the first effect
    // played, waiting for them if they are not made yet); empty when the lists are set.
    std::function<Clips()> clipsSource;
    // Sets the three clip lists.
    void TakeClips(Clips clips);

    // Whether sound effects are switched on.
    static bool IsEnabled();
    // Whether sound effects are switched off.
    static bool IsMuted() { return !IsEnabled(); }
    // Stores the switch and applies it.
    void SetEnabled(bool enabled);
    // Plays a button sound once.
    void PlayButton(Button type);
    // Plays an effect once at a volume (a scale of its own voice; the source's volume and the
    // voices already sounding are left as they are).
    void Play(Others type, float volume);
    // Plays an effect looped on the second source at a volume.
    void PlayLooping(Others type, float volume);
    // Stops the looped effect.
    void StopLooping();
    // Plays a clip once on the effects source.
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    // Starts a source of its own when sound is on.
    void Play(engine::AudioSource* source);
    // Mutes both sources while sound is off, unmutes them while it is on.
    void UpdateSetting();
    // The player's effect volume, 0 to 1 (the stored percentage).
    static float Volume();
    // Sets both sources to the player's effect volume.
    void ApplyVolume();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Takes the clips made ahead, once they are asked for.
    void ClipsMade();
    std::shared_ptr<engine::AudioClip> MatchVariant();
    int lastMatch_ = -1;
    static std::shared_ptr<engine::AudioClip> Pick(
        const std::vector<std::shared_ptr<engine::AudioClip>>& clips, int index, const char* what);
};
