#include "ui/SoundBank.h"

#include <algorithm>
#include <array>
#include <future>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/core/Threads.h"
#include "ui/NoteSynth.h"

namespace {

using Wave = NoteSynth::Wave;
using Chord = std::array<float, 3>;

// One looping track: a tempo, a chord per bar of four beats, an arpeggio over each chord and a
// quiet top line in the second half, so the loop has an answer to its first phrase.
struct Track {
    float bpm;
    int perBeat;                // arpeggio notes per beat (2: eighths, 3: triplets)
    std::vector<int> pattern;   // chord-tone indices; 3 and up climb an octave
    std::vector<Chord> chords;  // one per bar, close voicing around middle C
    Wave arpVoice;
    float arpGain;
    float arpDecay;
};

float Tone(const Chord& c, int index) {
    return c[index % 3] + 12.0f * static_cast<float>(index / 3);
}

std::vector<float> Compose(const Track& t) {
    const float beat = 60.0f / t.bpm;
    const float bar = 4 * beat;
    const size_t bars = t.chords.size();
    NoteSynth synth(bar * static_cast<float>(bars), SoundBank::SAMPLE_RATE);
    for (size_t b = 0; b < bars; ++b) {
        const Chord& c = t.chords[b];
        const float at = bar * static_cast<float>(b);
        // A soft pad an octave down, swelling in and overlapping the next bar.
        for (int i = 0; i < 3; ++i) {
            synth.Add({at, bar * 0.9f, c[i] - 12, 0.06f, Wave::Sine, 0.5f, 1.4f, 0}, true);
        }
        // The bass on the first and third beats.
        for (int k : {0, 2}) {
            synth.Add(
                {at + beat * k, beat * 1.6f, c[0] - 24, 0.16f, Wave::Triangle, 0.02f, 0.6f, 0.9f},
                true);
        }
        // The arpeggio, with a gentle swell over each bar so the notes breathe.
        // The answering half turns the figure around, and its last bar thins out to lead back.
        const int steps = 4 * t.perBeat;
        const bool answer = b >= bars / 2;
        const size_t n = t.pattern.size();
        for (int s = 0; s < steps; ++s) {
            if (b == bars - 1 && s >= steps / 2 && s % t.perBeat != 0) continue;
            float accent = (s % t.perBeat == 0) ? 1.0f : 0.8f;
            float swell = 0.85f + 0.15f * static_cast<float>(s) / steps;
            size_t k = answer ? n - 1 - (s % n) : s % n;
            float note = Tone(c, t.pattern[k]);
            synth.Add({at + beat * static_cast<float>(s) / t.perBeat, beat * 0.9f, note,
                       t.arpGain * accent * swell, t.arpVoice, 0.012f, 0.5f, t.arpDecay},
                      true);
        }
        // The top line: second half only, two long notes a bar, drawn from the chord.
        if (b >= bars / 2) {
            int step = static_cast<int>(b - bars / 2);
            float first = Tone(c, 3 + (step % 3)) + 12;
            float second = Tone(c, 3 + ((step + 1) % 3)) + 12;
            synth.Add({at, beat * 1.7f, first, 0.07f, Wave::Sine, 0.08f, 0.8f, 0.3f}, true);
            synth.Add({at + 2 * beat, beat * 1.7f, second, 0.06f, Wave::Sine, 0.08f, 0.8f, 0.3f},
                      true);
        }
    }
    return synth.Finish(0.45f);
}

Track TrackOf(Music::Type type) {
    switch (type) {
        case Music::Type::Menu:  // C major, unhurried bells: C Am F G C Am Dm G
            return {70,
                    2,
                    {0, 1, 2, 3, 4, 2, 1, 2},
                    {{60, 64, 67},
                     {57, 60, 64},
                     {53, 57, 60},
                     {55, 59, 62},
                     {60, 64, 67},
                     {57, 60, 64},
                     {50, 53, 57},
                     {55, 59, 62}},
                    Wave::Bell,
                    0.11f,
                    1.8f};
        case Music::Type::Main_0:  // G major, flowing triangles: G D Em C G D C D
            return {84,
                    2,
                    {0, 2, 1, 3, 2, 4, 3, 1},
                    {{55, 59, 62},
                     {54, 57, 62},
                     {55, 59, 64},
                     {55, 60, 64},
                     {55, 59, 62},
                     {54, 57, 62},
                     {55, 60, 64},
                     {54, 57, 62}},
                    Wave::Triangle,
                    0.10f,
                    2.2f};
        case Music::Type::Main_1:  // A minor, rocking triplets: Am F C G Am F G E
            return {64,
                    3,
                    {0, 1, 2, 3, 2, 1},
                    {{57, 60, 64},
                     {53, 57, 60},
                     {55, 60, 64},
                     {55, 59, 62},
                     {57, 60, 64},
                     {53, 57, 60},
                     {55, 59, 62},
                     {56, 59, 64}},
                    Wave::Sine,
                    0.12f,
                    1.5f};
        case Music::Type::Main_2:  // E-flat major, slow and wide: Eb Ab Fm Bb Eb Cm Ab Bb
            return {56,
                    3,
                    {0, 2, 4, 3, 1, 2},
                    {{58, 63, 67},
                     {56, 60, 63},
                     {56, 60, 65},
                     {58, 62, 65},
                     {58, 63, 67},
                     {55, 60, 63},
                     {56, 60, 63},
                     {58, 62, 65}},
                    Wave::Bell,
                    0.10f,
                    1.2f};
        case Music::Type::None:
            break;
    }
    return {};
}

}  // namespace

std::vector<float> SoundBank::RenderMusic(Music::Type type) {
    Track t = TrackOf(type);
    if (t.chords.empty()) return {};
    return Compose(t);
}

std::vector<float> SoundBank::RenderClick() {
    NoteSynth synth(0.07f, SAMPLE_RATE);
    synth.AddNoiseTick(0, 0.012f, 0.25f);
    synth.Add({0, 0.01f, 86, 0.5f, Wave::Sine, 0.001f, 0.04f, 40});
    synth.Add({0, 0.01f, 79, 0.3f, Wave::Sine, 0.001f, 0.05f, 30});
    return synth.Finish(0.35f);
}

std::vector<float> SoundBank::RenderMatch() {
    NoteSynth synth(0.9f, SAMPLE_RATE);
    synth.Add({0, 0.2f, 84, 0.5f, Wave::Bell, 0.004f, 0.35f, 5});
    synth.Add({0.09f, 0.3f, 91, 0.5f, Wave::Bell, 0.004f, 0.45f, 4});
    return synth.Finish(0.6f);
}

std::vector<float> SoundBank::RenderWin() {
    NoteSynth synth(1.9f, SAMPLE_RATE);
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        float at = 0.11f * static_cast<float>(i);
        synth.Add({at, 0.14f, notes[i], 0.4f, Wave::Triangle, 0.006f, 0.25f, 3});
        synth.Add({at, 0.14f, notes[i] + 12, 0.12f, Wave::Bell, 0.004f, 0.3f, 4});
    }
    for (float n : {84.0f, 88.0f, 91.0f}) {
        synth.Add({0.46f, 0.55f, n, 0.25f, Wave::Bell, 0.01f, 0.8f, 1.6f});
    }
    synth.Add({0.46f, 0.6f, 60, 0.25f, Wave::Triangle, 0.01f, 0.7f, 1.2f});
    return synth.Finish(0.65f);
}

std::vector<float> SoundBank::RenderWrong() {
    NoteSynth synth(0.36f, SAMPLE_RATE);
    synth.Add({0, 0.09f, 57, 0.35f, Wave::Triangle, 0.004f, 0.12f, 10});
    synth.Add({0.1f, 0.14f, 53, 0.35f, Wave::Triangle, 0.004f, 0.16f, 8});
    return synth.Finish(0.45f);
}

std::vector<float> SoundBank::RenderExtra() {
    NoteSynth synth(0.75f, SAMPLE_RATE);
    const float notes[] = {88, 91, 96};
    for (int i = 0; i < 3; ++i) {
        synth.Add(
            {0.07f * static_cast<float>(i), 0.12f, notes[i], 0.4f, Wave::Bell, 0.003f, 0.35f, 5});
    }
    return synth.Finish(0.55f);
}

std::vector<float> SoundBank::RenderTick(int n) {
    // A major scale from the wheel's home note.
    const float steps[] = {0, 2, 4, 5, 7, 9, 11};
    NoteSynth synth(0.09f, SAMPLE_RATE);
    synth.Add({0, 0.012f, 79 + steps[std::clamp(n, 0, 6)], 0.35f, Wave::Sine, 0.001f, 0.06f, 45});
    return synth.Finish(0.3f);
}

namespace {

std::shared_ptr<engine::AudioClip> Cached(std::shared_ptr<engine::AudioClip>& slot,
                                          const char* name, std::vector<float> (*render)()) {
    if (!slot) slot = std::make_shared<engine::AudioClip>(name, render(), SoundBank::SAMPLE_RATE);
    return slot;
}

}  // namespace

namespace {
constexpr size_t TRACKS = 5;
const char* const TRACK_NAMES[TRACKS] = {"", "music_menu", "music_main_0", "music_main_1",
                                         "music_main_2"};

std::shared_ptr<engine::AudioClip> MakeTrack(size_t i) {
    return std::make_shared<engine::AudioClip>(TRACK_NAMES[i],
                                               SoundBank::RenderMusic(static_cast<Music::Type>(i)),
                                               SoundBank::SAMPLE_RATE);
}

// The tracks, made on the first ask on the caller's thread, or by the helper thread that
// PrepareMusic starts.
struct Tracks {
    std::mutex mutex;
    std::array<std::shared_ptr<engine::AudioClip>, TRACKS> clips;
    std::array<std::shared_future<std::shared_ptr<engine::AudioClip>>, TRACKS> pending;
    std::future<void> worker;
};
Tracks& T() {
    static Tracks t;
    return t;
}
}  // namespace

void SoundBank::PrepareMusic() {
    // Without threads (a web page) each track is made when first asked for.
    if (!engine::Threads::Available()) return;
    Tracks& t = T();
    std::lock_guard lock(t.mutex);
    if (t.worker.valid()) return;
    auto promises =
        std::make_shared<std::array<std::promise<std::shared_ptr<engine::AudioClip>>, TRACKS>>();
    std::array<bool, TRACKS> wanted{};
    for (size_t i = 1; i < TRACKS; ++i) wanted[i] = !t.clips[i];
    try {
        // The menu track first: the first scene asks for it.
        t.worker = std::async(std::launch::async, [promises, wanted] {
            for (size_t i = 1; i < TRACKS; ++i) {
                if (wanted[i]) (*promises)[i].set_value(MakeTrack(i));
            }
        });
    } catch (const std::system_error&) {
        return;  // no threads here (a browser without them): each track is made when first asked
    }
    for (size_t i = 1; i < TRACKS; ++i) {
        if (wanted[i]) t.pending[i] = (*promises)[i].get_future().share();
    }
}

std::shared_ptr<engine::AudioClip> SoundBank::MusicClip(Music::Type type) {
    auto i = static_cast<size_t>(type);
    if (type == Music::Type::None || i >= TRACKS) return nullptr;
    Tracks& t = T();
    std::shared_future<std::shared_ptr<engine::AudioClip>> pending;
    {
        std::lock_guard lock(t.mutex);
        if (t.clips[i]) return t.clips[i];
        pending = t.pending[i];
    }
    // Made by the helper thread (waiting for it if it is not done yet), or here.
    std::shared_ptr<engine::AudioClip> clip = pending.valid() ? pending.get() : MakeTrack(i);
    std::lock_guard lock(t.mutex);
    if (!t.clips[i]) t.clips[i] = clip;
    return t.clips[i];
}

std::shared_ptr<engine::AudioClip> SoundBank::ButtonClip(Sound::Button type) {
    static std::shared_ptr<engine::AudioClip> click;
    if (type != Sound::Button::Default) return nullptr;
    return Cached(click, "button_default", RenderClick);
}

std::shared_ptr<engine::AudioClip> SoundBank::OtherClip(Sound::Others type) {
    static std::shared_ptr<engine::AudioClip> match, win, wrong, extra;
    static std::shared_ptr<engine::AudioClip> ticks[7];
    switch (type) {
        case Sound::Others::Match:
            return Cached(match, "match", RenderMatch);
        case Sound::Others::Win:
            return Cached(win, "win", RenderWin);
        case Sound::Others::Wrong:
            return Cached(wrong, "wrong", RenderWrong);
        case Sound::Others::Extra:
            return Cached(extra, "extra", RenderExtra);
        default:
            break;
    }
    const int n = static_cast<int>(type) - static_cast<int>(Sound::Others::Tick1);
    if (n < 0 || n >= 7) return nullptr;
    if (!ticks[n]) {
        ticks[n] = std::make_shared<engine::AudioClip>("tick_" + std::to_string(n + 1),
                                                       RenderTick(n), SAMPLE_RATE);
    }
    return ticks[n];
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundBank::ButtonClips() {
    return {ButtonClip(Sound::Button::Default)};
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundBank::OtherClips() {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (int i = 0; i < Sound::OTHERS_COUNT; ++i) {
        clips.push_back(OtherClip(static_cast<Sound::Others>(i)));
    }
    return clips;
}
