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

// The background music: one looping track at a time, switched by fading the old one out to
// silence (FADE_SECONDS, sample by sample in the mixer) before the new one fades in from
// silence over the same time; switching the music off fades it out over OFF_SECONDS. Every new
// verse brings a game track other than the one before (PlayNextGameTrack), and the track after
// it is made ahead on a helper thread. One of the persistent objects, so the track plays on
// across scene loads. The player's switch is the preference "music_enabled" (on by default).
class Music : public engine::Component, public engine::Current<Music> {
  public:
    // The tracks, by the value scenes ask for; None asks for no change.
    enum class Type { None = 0, Menu = 1, Main_0 = 2, Main_1 = 3, Main_2 = 4 };
    // Length of the fade out of the old track, and of the fade in of the new one.
    static constexpr float FADE_SECONDS = 1.0f;
    // Length of the fade out when the player switches the music off.
    static constexpr float OFF_SECONDS = 0.3f;

    // The source the tracks play through.
    engine::AudioSource* audioSource = nullptr;
    // The tracks, indexed by Type (the None slot is never played).
    std::vector<std::shared_ptr<engine::AudioClip>> musicClips;
    // Makes the clip of a track whose slot in musicClips is empty, each time it is needed (the
    // clip is not kept here, so a track let go can be made again with new variations; empty:
    // such a track stays silent).
    std::function<std::shared_ptr<engine::AudioClip>(Type)> clipSource;
    // Starts making a track ahead of its use (empty: nothing is made ahead).
    std::function<void(Type)> prepareSource;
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
    // A new verse starts: plays a game track (Main_0 to Main_2) other than the game track heard
    // last, picked at random, and prepares the one that will follow it.
    void PlayNextGameTrack();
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
    // The game track picked to follow the current one (None until the first is picked).
    Type nextGame_ = Type::None;
    // The game track heard last.
    Type lastGame_ = Type::None;
    // When the track last let go has faded to silence (engine time).
    double silentAt_ = 0;
    bool fading_ = false;
};
