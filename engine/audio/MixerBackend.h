#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through SDL2_mixer: each clip is converted once to the device's format and kept as a
// chunk; a voice is a mixer channel together with the count of plays on that channel, so a
// voice that has ended and whose channel was reused reads as stopped.
class MixerBackend : public AudioBackend {
  public:
    MixerBackend() = default;
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    // Opens the audio device; false (with a log line) when there is none.
    bool Open();

    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void PauseAll(bool paused) override;
    void StopAll() override;
    std::string Name() const override { return "mixer"; }

    // Mixer channels, so many sounds can overlap.
    static constexpr int CHANNELS = 32;

  private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int Channel(int voice) const;

    bool open_ = false;
    bool ownsAudio_ = false;
    int freq_ = 44100;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 2;
    std::map<const AudioClip*, Converted> chunks_;
    std::vector<int> plays_ = std::vector<int>(CHANNELS, 0);
};

}  // namespace engine
