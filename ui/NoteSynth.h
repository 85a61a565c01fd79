#pragma once

#include <cstddef>
#include <vector>

// A small additive synthesiser for the game's own sounds: notes (sine, triangle or a soft bell)
// with attack-decay-release envelopes mixed into a mono buffer, optionally wrapping around the
// end so that a track loops without a seam. Used once per clip, when the clip is first needed.
class NoteSynth {
  public:
    // The voice a note is played with.
    enum class Wave { Sine, Triangle, Bell };

    // One note: when it starts, how long it is held, its pitch and loudness, and its envelope.
    struct Note {
        // Start, in seconds from the start of the buffer.
        float start = 0;
        // Time held before the release, in seconds.
        float length = 0.25f;
        // MIDI note number (60 = middle C).
        float midi = 60;
        // Peak amplitude (the mix is scaled afterwards).
        float gain = 0.3f;
        // Voice.
        Wave wave = Wave::Sine;
        // Attack time in seconds.
        float attack = 0.01f;
        // Release time in seconds after the note is let go.
        float release = 0.3f;
        // Exponential decay rate while held (0: a flat sustain).
        float decay = 0;
    };

    // A synthesiser writing buffers of the given length in seconds at the given sample rate.
    NoteSynth(float seconds, int sampleRate);

    // Mixes a note in; with wrap, the part past the end continues at the start.
    void Add(const Note& note, bool wrap = false);
    // Mixes in a short burst of soft noise (the body of a click), starting at a time.
    void AddNoiseTick(float start, float length, float gain);
    // Scales the buffer so its loudest sample is at peak, and returns it.
    std::vector<float> Finish(float peak);

    // Frequency in Hz of a MIDI note number.
    static float Frequency(float midi);

    // Samples per second.
    int sampleRate() const { return rate_; }
    // Samples in a buffer of so many seconds at a rate.
    static size_t Samples(float seconds, int sampleRate);

  private:
    std::vector<float> buf_;
    int rate_;
};
