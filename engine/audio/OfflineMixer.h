#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/GainRamp.h"

namespace engine {

// A backend that mixes into memory instead of a device, the way MixerBackend's mixer does:
// every voice's 16-bit samples scaled by its GainRamp, added one voice after another into a
// mono 16-bit stream that saturates at full scale. Time moves only when Render is called, so a
// caller (the sound renderer, a test) steps the engine and renders the frames between steps,
// and the output is what a player would hear from the same calls.
class OfflineMixer : public AudioBackend {
  public:
    // A mixer at a sample rate.
    explicit OfflineMixer(int rate = 44100) : rate_(rate) {}

    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void FadeTo(int voice, float volume, float seconds, bool stop) override;
    bool IsPlaying(int voice) const override;
    void PauseAll(bool paused) override { paused_ = paused; }
    void StopAll() override;
    int SampleRate() const override { return rate_; }
    std::string Name() const override { return "offline"; }

    // Mixes the next samples of every voice onto the end of the output.
    void Render(int64_t samples);
    // Renders up to a time in seconds from the first sample (nothing when already past it).
    void RenderUntil(double seconds);
    // The samples mixed so far.
    const std::vector<int16_t>& output() const { return out_; }
    // Forgets the output (the clock goes on).
    void ClearOutput() { out_.clear(); }
    // Samples rendered since the mixer was made.
    int64_t rendered() const { return now_; }

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        size_t position = 0;
        bool loop = false;
        GainRamp ramp;
        bool stopped = false;
    };
    int Samples(float seconds) const;
    int rate_;
    int next_ = 0;
    bool paused_ = false;
    int64_t now_ = 0;
    // Ordered by voice, as the mixer walks its channels.
    std::map<int, Voice> voices_;
    std::vector<int16_t> out_;
};

}  // namespace engine
