#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioBackend;

// A sound player on a scene object: its clip, volume, mute and loop settings, started with Play
// (one voice at a time: Play restarts it, optionally fading in) or PlayOneShot (overlapping
// voices of any clip, each at its own scale), and stopped with Stop or let go with FadeOut.
// Volume and mute changes reach the playing voices at once (as short ramps in the backend). Its
// voices stop when it is disabled or destroyed.
class AudioSource : public Component {
  public:
    // The clip played by Play.
    std::shared_ptr<AudioClip> clip;
    // Start the clip when the source wakes.
    bool playOnAwake = false;

    // Volume 0..1.
    float volume() const { return volume_; }
    // Sets the volume (applied to playing voices).
    void SetVolume(float v);
    // The player's level for this source, 0..1, multiplied into the volume of what it plays
    // (a music or effects volume setting), so fades and effect volumes keep their own values.
    float gain() const { return gain_; }
    // Sets the gain (applied to playing voices).
    void SetGain(float g);
    // True while muted.
    bool mute() const { return mute_; }
    // Mutes or unmutes (playing voices go silent or come back).
    void SetMute(bool m);
    // True when Play loops.
    bool loop() const { return loop_; }
    // Sets looping for the next Play.
    void SetLoop(bool l) { loop_ = l; }

    // Plays the clip from its start (stopping the previous Play).
    void Play();
    // Plays the clip from its start rising from silence to the volume over seconds.
    void Play(float fadeIn);
    // Lets the clip started by Play fade to silence over seconds and end; the source is free
    // for the next Play at once (the two may overlap).
    void FadeOut(float seconds);
    // Plays a clip once over whatever plays, at volume x volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    // Stops every voice of this source.
    void Stop();
    // True while the clip started by Play is playing.
    bool isPlaying() const;

    // The sound output changes from one backend to another: every live source's looping clip
    // that plays on `from` starts again on `to`; short one-shot voices are let go.
    static void MoveVoices(AudioBackend& from, AudioBackend& to);
    // How long a looping clip moved to another backend takes to rise to its volume there.
    static constexpr float MOVE_FADE_SECONDS = 0.5f;

    ~AudioSource() override;

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    float Effective(float scale) const;
    void Prune();
    float volume_ = 1;
    float gain_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    int main_ = 0;
    // One-shot voices with their volume scales.
    std::vector<std::pair<int, float>> shots_;
};

}  // namespace engine
