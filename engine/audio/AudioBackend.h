#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where audio sources send their sounds: a device (SDL2_mixer), the offline renderer or the
// silent recorder. A played clip becomes a voice, named by a number, that can be stopped or
// given a new volume. Every change of a voice's level is a short ramp, never a step, and a
// stop fades the voice out over STOP_SECONDS, so nothing clicks.
class AudioBackend {
  public:
    // Time over which a new volume is reached.
    static constexpr float SMOOTH_SECONDS = 0.01f;
    // Time over which a stopped voice fades to silence.
    static constexpr float STOP_SECONDS = 0.02f;

    virtual ~AudioBackend() = default;
    // Starts a clip at a volume (0..1), looping or once; returns its voice (0 when it could not
    // play).
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    // Stops a voice (a finished or unknown voice is ignored).
    virtual void Stop(int voice) = 0;
    // Sets a voice's volume (0 mutes it).
    virtual void SetVolume(int voice, float volume) = 0;
    // Moves a voice's volume to a level in a straight line over seconds; with stop, the voice
    // ends when it gets there (and counts as stopped from now on).
    virtual void FadeTo(int voice, float volume, float seconds, bool stop) = 0;
    // True while a voice is playing.
    virtual bool IsPlaying(int voice) const = 0;
    // Pauses or resumes every voice (the application's pause).
    virtual void PauseAll(bool paused) = 0;
    // Stops every voice.
    virtual void StopAll() = 0;
    // The output's samples per second: clips made at this rate play without a conversion.
    virtual int SampleRate() const = 0;
    // A short name for logs ("mixer", "silent").
    virtual std::string Name() const = 0;
};

}  // namespace engine
