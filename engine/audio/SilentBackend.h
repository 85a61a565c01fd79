#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The backend of headless runs and of machines without a sound device: plays nothing, but
// records every play, stop, volume change and fade, with the voice's clip, volume and the
// engine's real time, so tests can ask what was heard. A voice counts as playing until its
// clip's length has passed on the engine's clock (for ever when looping), until stopped (a fade
// that ends in a stop counts as stopping it at once). It keeps the latest RECORD_LIMIT events
// (older ones are let go half a limit at a time), so a headless run of any length stays small.
class SilentBackend : public AudioBackend {
  public:
    // What happened to a voice.
    enum class Kind { Play, Stop, Volume, Fade };
    // One recorded event.
    struct Record {
        Kind kind;
        int voice;
        std::string clip;
        float volume;
        bool loop;
        double time;
        // A fade's length in seconds, and whether it ends in a stop.
        float seconds = 0;
        bool stops = false;
    };

    // Most events kept.
    static constexpr size_t RECORD_LIMIT = 8192;

    // A recorder whose output runs at a rate (the rate the device will be asked for).
    explicit SilentBackend(int rate = 44100) : rate_(rate) {}

    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void FadeTo(int voice, float volume, float seconds, bool stop) override;
    bool IsPlaying(int voice) const override;
    void PauseAll(bool paused) override { paused_ = paused; }
    void StopAll() override;
    int SampleRate() const override { return rate_; }
    std::string Name() const override { return "silent"; }

    // The events kept (every event of the last RECORD_LIMIT or more), oldest first.
    const std::vector<Record>& records() const { return records_; }
    // Forgets the events (voices keep playing).
    void ClearRecords() { records_.clear(); }
    // Number of times a clip of this name was started, in the events kept.
    int PlayCount(const std::string& clip) const;
    // The volume of the last start of a clip (-1 when never started).
    float LastPlayVolume(const std::string& clip) const;
    // The current volume of a voice (-1 when unknown).
    float VoiceVolume(int voice) const;
    // True while any voice of this clip plays.
    bool IsClipPlaying(const std::string& clip) const;
    // True while paused.
    bool paused() const { return paused_; }

  private:
    // Adds an event, letting the oldest half go at the limit.
    void Add(Record record);

    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        double start;
        double length;
        bool stopped = false;
    };
    std::map<int, Voice> voices_;
    std::vector<Record> records_;
    int next_ = 0;
    int rate_;
    bool paused_ = false;
};

}  // namespace engine
