#include "ui/SoundBank.h"

#include <algorithm>
#include <array>
#include <future>
#include <mutex>
#include <random>
#include <string>
#include <system_error>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Threads.h"
#include "ui/NoteSynth.h"
#include "ui/SoundLevels.h"

namespace {

using Wave = NoteSynth::Wave;
using Chord = std::array<float, 3>;

// One looping track: a tempo, the chords of its eight-bar verse and four-bar bridge (close
// voicing around middle C), and the arpeggio figure and voice over them.
struct Track {
    float bpm = 0;
    int perBeat = 2;            // arpeggio notes per beat (2: eighths, 3: triplets)
    std::vector<int> pattern;   // chord-tone indices; 3 and up climb an octave
    std::vector<Chord> verse;   // eight bars
    std::vector<Chord> bridge;  // four bars
    Wave arpVoice = Wave::Sine;
    float arpGain = 0.1f;
    float arpDecay = 1.5f;
};

float Tone(const Chord& c, int index) {
    return c[static_cast<size_t>(index % 3)] + 12.0f * static_cast<float>(index / 3);
}

// What one pass of the form does differently, drawn from the seed.
struct Variation {
    int verseInversion;   // the arpeggio starts this many chord tones up
    int returnInversion;  // the same in the return
    int topLine;          // which of three contours the top line follows
    bool walkingBass;     // a passing bass note on the fourth beat of the verse
    bool bridgeHigh;      // the bridge's tune an octave up
};

Variation Vary(uint32_t seed, int pass) {
    std::mt19937 rng(seed * 2654435761u + static_cast<uint32_t>(pass) * 40503u + 1u);
    Variation v{};
    v.verseInversion = static_cast<int>(rng() % 3);
    v.returnInversion = static_cast<int>((static_cast<uint32_t>(v.verseInversion) + 1 + rng() % 2) % 3);
    v.topLine = static_cast<int>(rng() % 3);
    v.walkingBass = rng() % 2 == 0;
    v.bridgeHigh = rng() % 2 == 0;
    return v;
}

// The top line's note at a step of a contour, drawn from the chord an octave up.
float TopNote(const Chord& c, int contour, int step) {
    static constexpr int CONTOURS[3][4] = {{3, 4, 5, 4}, {5, 4, 3, 4}, {4, 5, 3, 5}};
    return Tone(c, CONTOURS[contour][step % 4]) + 12;
}

void AddBar(NoteSynth& synth, const Track& t, const Variation& v, const Chord& c, float at,
            int section, int inSection, bool lastOfPass) {
    const float beat = 60.0f / t.bpm;
    const float bar = 4 * beat;
    const bool bridge = section == 1;
    // A soft pad an octave down, swelling in and overlapping the next bar; fuller in the bridge.
    for (int i = 0; i < 3; ++i) {
        synth.Add({at, bar * 0.9f, c[static_cast<size_t>(i)] - 12, bridge ? 0.075f : 0.06f,
                   Wave::Sine, 0.5f, 1.4f, 0},
                  true);
    }
    // The bass: first and third beats; the bridge holds one long note and rests.
    if (bridge) {
        synth.Add({at, beat * 3.0f, c[0] - 24, 0.15f, Wave::Triangle, 0.03f, 0.9f, 0.6f}, true);
    } else {
        for (int k : {0, 2}) {
            synth.Add({at + beat * static_cast<float>(k), beat * 1.6f, c[0] - 24, 0.16f,
                       Wave::Triangle, 0.02f, 0.6f, 0.9f},
                      true);
        }
        if (v.walkingBass && inSection % 2 == 1) {
            synth.Add({at + beat * 3.5f, beat * 0.4f, c[1] - 24, 0.09f, Wave::Triangle, 0.02f,
                       0.3f, 1.2f},
                      true);
        }
    }
    // The arpeggio, with a gentle swell over each bar so the notes breathe. The verse's second
    // half turns the figure around; the bridge plays only on the beats and rests on the last
    // beat of every other bar; the pass's last bar thins out to lead back.
    const int steps = 4 * t.perBeat;
    const size_t n = t.pattern.size();
    const int inversion = section == 2 ? v.returnInversion : v.verseInversion;
    const bool answer = section == 0 && inSection >= 4;
    for (int s = 0; s < steps; ++s) {
        const bool onBeat = s % t.perBeat == 0;
        if (lastOfPass && s >= steps / 2 && !onBeat) continue;
        if (bridge && (!onBeat || (inSection % 2 == 1 && s >= 3 * t.perBeat))) continue;
        float accent = onBeat ? 1.0f : 0.8f;
        float swell = 0.85f + 0.15f * static_cast<float>(s) / static_cast<float>(steps);
        size_t k = answer ? n - 1 - (static_cast<size_t>(s) % n) : static_cast<size_t>(s) % n;
        float note = Tone(c, t.pattern[k] + (bridge ? inversion + 1 : inversion));
        synth.Add({at + beat * static_cast<float>(s) / static_cast<float>(t.perBeat),
                   beat * (bridge ? 1.6f : 0.9f), note, t.arpGain * accent * swell * (bridge ? 0.8f : 1.0f),
                   t.arpVoice, 0.012f, 0.5f, t.arpDecay},
                  true);
    }
    // The top line. In the verse's second half and the return: two long notes a bar on the
    // pass's contour. In the bridge: a tune of its own, a held note and a rest in turn, and a
    // whole bar of rest before the return.
    if (bridge) {
        const float lift = v.bridgeHigh ? 12.0f : 0.0f;
        if (inSection == 3) return;
        if (inSection == 1) {
            synth.Add({at, beat * 2.6f, Tone(c, 5) + lift, 0.08f, Wave::Sine, 0.1f, 0.9f, 0.2f},
                      true);
            return;
        }
        synth.Add({at, beat * 1.5f, Tone(c, 4 + inSection / 2) + lift, 0.08f, Wave::Sine, 0.06f,
                   0.7f, 0.3f},
                  true);
        synth.Add({at + 2 * beat, beat * 1.2f, Tone(c, 3) + lift, 0.07f, Wave::Sine, 0.06f, 0.7f,
                   0.3f},
                  true);
        return;
    }
    if (section == 0 && inSection < 4) return;
    const int step = section == 0 ? inSection - 4 : inSection;
    synth.Add({at, beat * 1.7f, TopNote(c, v.topLine, step), 0.07f, Wave::Sine, 0.08f, 0.8f, 0.3f},
              true);
    if (lastOfPass) return;  // the line rests while the figure leads back
    synth.Add({at + 2 * beat, beat * 1.7f, TopNote(c, v.topLine, step + 1), 0.06f, Wave::Sine,
               0.08f, 0.8f, 0.3f},
              true);
}

float LoopSeconds(const Track& t) {
    return 4 * 60.0f / t.bpm * static_cast<float>(SoundBank::FORM_BARS * SoundBank::PASSES);
}

std::vector<float> Compose(const Track& t, uint32_t seed, int rate) {
    const float bar = 4 * 60.0f / t.bpm;
    constexpr int FORM = SoundBank::FORM_BARS;
    NoteSynth synth(LoopSeconds(t), rate);
    for (int pass = 0; pass < SoundBank::PASSES; ++pass) {
        const Variation v = Vary(seed, pass);
        for (int b = 0; b < FORM; ++b) {
            // Verse (bars 0-7), bridge (8-11), return (12-15: the verse's cadence).
            const int section = b < 8 ? 0 : (b < 12 ? 1 : 2);
            const int inSection = section == 0 ? b : (section == 1 ? b - 8 : b - 12);
            const Chord& c = section == 1 ? t.bridge[static_cast<size_t>(inSection)]
                                          : t.verse[static_cast<size_t>(section == 0 ? b : 4 + inSection)];
            AddBar(synth, t, v, c, bar * static_cast<float>(pass * FORM + b), section, inSection,
                   b == FORM - 1);
        }
    }
    return synth.Finish(SoundLevels::MUSIC);
}

Track TrackOf(Music::Type type) {
    switch (type) {
        case Music::Type::Menu:  // C major, unhurried bells: C Am F G C Am Dm G | Am Em F G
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
                    {{57, 60, 64}, {55, 59, 64}, {53, 57, 60}, {55, 59, 62}},
                    Wave::Bell,
                    0.11f,
                    1.8f};
        case Music::Type::Main_0:  // G major, flowing triangles: G D Em C G D C D | Em Bm C D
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
                    {{55, 59, 64}, {54, 59, 62}, {55, 60, 64}, {54, 57, 62}},
                    Wave::Triangle,
                    0.10f,
                    2.2f};
        case Music::Type::Main_1:  // A minor, rocking triplets: Am F C G Am F G E | Dm Am Dm E
            return {72,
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
                    {{53, 57, 62}, {57, 60, 64}, {53, 57, 62}, {56, 59, 64}},
                    Wave::Sine,
                    0.12f,
                    1.5f};
        case Music::Type::Main_2:  // E-flat major, slow and wide: Eb Ab Fm Bb Eb Cm Ab Bb | Cm Gm Ab Bb
            return {64,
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
                    {{55, 60, 63}, {55, 58, 62}, {56, 60, 63}, {58, 62, 65}},
                    Wave::Bell,
                    0.10f,
                    1.2f};
        case Music::Type::None:
            break;
    }
    return {};
}

}  // namespace

int SoundBank::Rate() {
    return engine::Audio::SampleRate();
}

std::vector<float> SoundBank::RenderMusic(Music::Type type, uint32_t seed, int rate) {
    Track t = TrackOf(type);
    if (t.verse.empty()) return {};
    return Compose(t, seed, rate);
}

size_t SoundBank::LoopSamples(Music::Type type, int rate) {
    Track t = TrackOf(type);
    return t.verse.empty() ? 0 : NoteSynth::Samples(LoopSeconds(t), rate);
}

float SoundBank::PassSeconds(Music::Type type) {
    Track t = TrackOf(type);
    return t.verse.empty() ? 0.0f : 4 * 60.0f / t.bpm * FORM_BARS;
}

std::vector<float> SoundBank::RenderClick(int rate) {
    NoteSynth synth(0.07f, rate);
    synth.AddNoiseTick(0, 0.012f, 0.25f);
    synth.Add({0, 0.01f, 86, 0.5f, Wave::Sine, 0.001f, 0.04f, 40});
    synth.Add({0, 0.01f, 79, 0.3f, Wave::Sine, 0.001f, 0.05f, 30});
    return synth.Finish(SoundLevels::CLICK);
}

std::vector<float> SoundBank::RenderMatch(int rate, int variant) {
    // The plain chime and three more on other steps of the scale, all a fifth or a fourth apart.
    static constexpr float PAIRS[MATCH_VARIANTS][2] = {{84, 91}, {86, 91}, {88, 93}, {79, 86}};
    const auto* pair = PAIRS[std::clamp(variant, 0, MATCH_VARIANTS - 1)];
    NoteSynth synth(0.9f, rate);
    synth.Add({0, 0.2f, pair[0], 0.5f, Wave::Bell, 0.004f, 0.35f, 5});
    synth.Add({0.09f, 0.3f, pair[1], 0.5f, Wave::Bell, 0.004f, 0.45f, 4});
    return synth.Finish(SoundLevels::MATCH);
}

std::vector<float> SoundBank::RenderWin(int rate) {
    NoteSynth synth(1.9f, rate);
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
    return synth.Finish(SoundLevels::WIN);
}

std::vector<float> SoundBank::RenderWrong(int rate) {
    // Long enough for the second note's release (it ends at 0.40 s).
    NoteSynth synth(0.42f, rate);
    synth.Add({0, 0.09f, 57, 0.35f, Wave::Triangle, 0.004f, 0.12f, 10});
    synth.Add({0.1f, 0.14f, 53, 0.35f, Wave::Triangle, 0.004f, 0.16f, 8});
    return synth.Finish(SoundLevels::WRONG);
}

std::vector<float> SoundBank::RenderExtra(int rate) {
    NoteSynth synth(0.75f, rate);
    const float notes[] = {88, 91, 96};
    for (int i = 0; i < 3; ++i) {
        synth.Add(
            {0.07f * static_cast<float>(i), 0.12f, notes[i], 0.4f, Wave::Bell, 0.003f, 0.35f, 5});
    }
    return synth.Finish(SoundLevels::EXTRA);
}

std::vector<float> SoundBank::RenderTick(int n, int rate) {
    // A major scale from the wheel's home note.
    const float steps[] = {0, 2, 4, 5, 7, 9, 11};
    NoteSynth synth(0.09f, rate);
    synth.Add({0, 0.012f, 79 + steps[std::clamp(n, 0, 6)], 0.35f, Wave::Sine, 0.001f, 0.06f, 45});
    return synth.Finish(SoundLevels::TICK);
}

namespace {

// The effects are made once each, at the rate of their first use; a helper thread may make them
// (SoundBank::PrepareEffects), so their slots are taken under this lock.
std::recursive_mutex& EffectsLock() {
    static std::recursive_mutex lock;
    return lock;
}

int RateOr(int rate) {
    return rate > 0 ? rate : SoundBank::Rate();
}

std::shared_ptr<engine::AudioClip> Cached(std::shared_ptr<engine::AudioClip>& slot,
                                          const char* name, std::vector<float> (*render)(int),
                                          int rate) {
    if (!slot) {
        rate = RateOr(rate);
        slot = std::make_shared<engine::AudioClip>(name, render(rate), rate);
    }
    return slot;
}

constexpr size_t TRACKS = 5;
const char* const TRACK_NAMES[TRACKS] = {"", "music_menu", "music_main_0", "music_main_1",
                                         "music_main_2"};

std::shared_ptr<engine::AudioClip> MakeTrack(size_t i, uint32_t seed, int rate) {
    return std::make_shared<engine::AudioClip>(
        TRACK_NAMES[i], SoundBank::RenderMusic(static_cast<Music::Type>(i), seed, rate), rate);
}

// The tracks: the one each helper thread is making or has made (held until asked for), and the
// ones handed out (held by whoever plays them; made again with a new seed once let go).
struct Tracks {
    std::mutex mutex;
    std::array<std::weak_ptr<engine::AudioClip>, TRACKS> live;
    std::array<std::shared_future<std::shared_ptr<engine::AudioClip>>, TRACKS> pending;
};
Tracks& T() {
    static Tracks t;
    return t;
}

// Seeds of their own, so making music draws nothing from the game's shared random numbers.
std::mt19937& Seeds() {
    static std::mt19937 seeds{std::random_device{}()};
    return seeds;
}
uint32_t NewSeed() {
    return static_cast<uint32_t>(Seeds()());
}

}  // namespace

void SoundBank::SeedVariations(uint32_t seed) {
    Tracks& t = T();
    std::lock_guard lock(t.mutex);
    Seeds().seed(seed);
}

void SoundBank::Prepare(Music::Type type) {
    auto i = static_cast<size_t>(type);
    // Without threads (a web page) each track is made when first asked for.
    if (type == Music::Type::None || i >= TRACKS || !engine::Threads::Available()) return;
    Tracks& t = T();
    std::lock_guard lock(t.mutex);
    if (t.pending[i].valid() || !t.live[i].expired()) return;
    const uint32_t seed = NewSeed();
    const int rate = Rate();
    try {
        t.pending[i] = std::async(std::launch::async, [i, seed, rate] {
                           engine::Threads::RunInBackground();
                           return MakeTrack(i, seed, rate);
                       }).share();
    } catch (const std::system_error&) {
        // No threads here (a browser without them): the track is made when first asked for.
    }
}

void SoundBank::PrepareMusic() {
    Prepare(Music::Type::Menu);
}

std::shared_ptr<engine::AudioClip> SoundBank::MusicClip(Music::Type type) {
    auto i = static_cast<size_t>(type);
    if (type == Music::Type::None || i >= TRACKS) return nullptr;
    Tracks& t = T();
    std::shared_future<std::shared_ptr<engine::AudioClip>> pending;
    uint32_t seed = 0;
    {
        std::lock_guard lock(t.mutex);
        pending = std::move(t.pending[i]);
        t.pending[i] = {};
        if (!pending.valid()) {
            if (auto held = t.live[i].lock()) return held;
            seed = NewSeed();
        }
    }
    // Made by the helper thread (waiting for it if it is not done yet), or here.
    std::shared_ptr<engine::AudioClip> clip = pending.valid() ? pending.get() : MakeTrack(i, seed, Rate());
    std::lock_guard lock(t.mutex);
    t.live[i] = clip;
    return clip;
}

std::shared_ptr<engine::AudioClip> SoundBank::ButtonClip(Sound::Button type, int rate) {
    static std::shared_ptr<engine::AudioClip> click;
    if (type != Sound::Button::Default) return nullptr;
    std::lock_guard lock(EffectsLock());
    return Cached(click, "button_default", RenderClick, rate);
}

std::shared_ptr<engine::AudioClip> SoundBank::OtherClip(Sound::Others type, int rate) {
    static std::shared_ptr<engine::AudioClip> win, wrong, extra;
    static std::shared_ptr<engine::AudioClip> ticks[7];
    std::lock_guard lock(EffectsLock());
    switch (type) {
        case Sound::Others::Match:
            return MatchClip(0, rate);
        case Sound::Others::Win:
            return Cached(win, "win", RenderWin, rate);
        case Sound::Others::Wrong:
            return Cached(wrong, "wrong", RenderWrong, rate);
        case Sound::Others::Extra:
            return Cached(extra, "extra", RenderExtra, rate);
        default:
            break;
    }
    const int n = static_cast<int>(type) - static_cast<int>(Sound::Others::Tick1);
    if (n < 0 || n >= 7) return nullptr;
    if (!ticks[n]) {
        rate = RateOr(rate);
        ticks[n] = std::make_shared<engine::AudioClip>("tick_" + std::to_string(n + 1),
                                                       RenderTick(n, rate), rate);
    }
    return ticks[n];
}

std::shared_ptr<engine::AudioClip> SoundBank::MatchClip(int variant, int rate) {
    static std::shared_ptr<engine::AudioClip> variants[MATCH_VARIANTS];
    if (variant < 0 || variant >= MATCH_VARIANTS) return nullptr;
    std::lock_guard lock(EffectsLock());
    auto& slot = variants[variant];
    if (!slot) {
        rate = RateOr(rate);
        slot = std::make_shared<engine::AudioClip>(
            variant == 0 ? std::string("match") : "match_" + std::to_string(variant + 1),
            RenderMatch(rate, variant), rate);
    }
    return slot;
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundBank::ButtonClips(int rate) {
    return {ButtonClip(Sound::Button::Default, rate)};
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundBank::OtherClips(int rate) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (int i = 0; i < Sound::OTHERS_COUNT; ++i) {
        clips.push_back(OtherClip(static_cast<Sound::Others>(i), rate));
    }
    return clips;
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundBank::MatchClips(int rate) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (int i = 0; i < MATCH_VARIANTS; ++i) clips.push_back(MatchClip(i, rate));
    return clips;
}

void SoundBank::PrepareEffects(Sound& sound) {
    const int rate = Rate();
    auto make = [rate] { return Sound::Clips{ButtonClips(rate), OtherClips(rate), MatchClips(rate)}; };
    if (engine::Threads::Available()) {
        try {
            std::shared_future<Sound::Clips> made =
                std::async(std::launch::async, [make] {
                    engine::Threads::RunInBackground();
                    return make();
                }).share();
            sound.clipsSource = [made] { return made.get(); };
            return;
        } catch (const std::system_error&) {
            // No thread to be had: made here and now.
        }
    }
    sound.TakeClips(make());
}
