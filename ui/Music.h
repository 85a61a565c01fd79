#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/routines/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The background music: one looping track at a time, switched by fading the old one out before
// the new one starts. One of the persistent objects, so the track plays on across scene loads.
// The player's switch is the preference "music_enabled" (on by default).
class Music : public engine::Component, public engine::Current<Music> {
  public:
    // The tracks, by the value scenes ask for; None asks for no change.
    enum class Type { None = 0, Menu = 1, Main_0 = 2, Main_1 = 3, Main_2 = 4 };

    // The source the tracks play through.
    engine::AudioSource* audioSource = nullptr;
    // The tracks, indexed by Type (the None slot is never played).
    std::vector<std::shared_ptr<engine::AudioClip>> musicClips;
    // Makes the clip of a track whose slot in musicClips is empty, the first time it is needed
    // (empty: such a track stays silent).
    std::function<std::shared_ptr<engine::AudioClip>(Type)> clipSource;
    // The track last asked for.
    Type currentType = Type::None;

    // Whether music is switched on.
    static bool IsEnabled();
    // Whether music is switched off.
    static bool IsMuted() { return !IsEnabled(); }
    // Stores the switch; with updateMusic, applies it at once.
    void SetEnabled(bool enabled, bool updateMusic);
    // Asks for a track: None and the track already playing change nothing; otherwise the
    // current track fades out and the new one starts (silent while music is off).
    void Play(Type type);
    // Asks for the current track again.
    void Play() { Play(currentType); }
    // Stops the music at once.
    void Stop();
    // Applies the switch: plays the current track when on, stops it when off.
    void UpdateSetting();
    // The player's music volume, 0 to 1 (the stored percentage).
    static float Volume();
    // Sets the playing music to the player's volume (a fade in progress ends at it anyway).
    void ApplyVolume();

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine FadeAndSwitch(Type type);
    // Track a running fade switches to.
    Type fadingTo_ = Type::None;
    bool fading_ = false;
};
