#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/GainRamp.h"

namespace engine {

// Sound through SDL2_mixer. The mixer is opened as mono signed 16-bit at the rate asked for
// (SDL converts the finished mix for the device), so a clip made at that rate is played from
// its own samples: nothing is copied or resampled, and a looping clip wraps sample-exactly. A
// clip of another rate is converted once, with a log line. A voice is a mixer channel together
// with the count of plays on that channel, so a voice that has ended and whose channel was
// reused reads as stopped. Each voice's level is a GainRamp applied on the audio thread (an
// effect on its channel), so volume changes, fades and stops move sample by sample.
class MixerBackend : public AudioBackend {
  public:
    MixerBackend() = default;
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    // Opens the audio device at a rate; false (with a log line) when there is none.
    bool Open(int rate = 44100);

    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void FadeTo(int voice, float volume, float seconds, bool stop) override;
    bool IsPlaying(int voice) const override;
    void PauseAll(bool paused) override;
    void StopAll() override;
    int SampleRate() const override { return freq_; }
    std::string Name() const override { return "mixer"; }

    // Mixer channels, so many sounds can overlap.
    static constexpr int CHANNELS = 32;

  private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<Uint8> bytes;  // only for a clip of another rate
        Mix_Chunk* chunk = nullptr;
    };
    // A channel's level and whether its voice was stopped; read by the audio thread.
    struct Slot {
        GainRamp ramp;
        bool stopped = false;
    };
    static void ApplyGain(int channel, void* stream, int len, void* self);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void ForgetUnusedChunks();
    int Channel(int voice) const;
    int Samples(float seconds) const;

    bool open_ = false;
    bool ownsAudio_ = false;
    int freq_ = 44100;
    std::map<const AudioClip*, Converted> chunks_;
    std::vector<int> plays_ = std::vector<int>(CHANNELS, 0);
    std::array<Slot, CHANNELS> slots_;
    mutable std::mutex mutex_;
};

}  // namespace engine
