#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/storage/PrefStore.h"
#include "ui/Music.h"
#include "ui/Sound.h"
#include "ui/SoundBank.h"
#include "ui/SoundRender.h"

namespace {

using Samples = std::vector<int16_t>;
constexpr int FULL = 32767;

int Peak(const Samples& s, size_t from = 0, size_t to = SIZE_MAX) {
    int p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(int{s[i]}));
    return p;
}

double Rms(const Samples& s, size_t from, size_t to) {
    double sum = 0;
    to = std::min(to, s.size());
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// The largest second difference (what a click or a tick is made of: energy at the top of the
// spectrum) between two samples.
int Spike(const Samples& s, size_t from, size_t to) {
    int big = 0;
    for (size_t i = std::max<size_t>(from, 2); i < std::min(to, s.size()); ++i) {
        big = std::max(big, std::abs(s[i] - 2 * s[i - 1] + s[i - 2]));
    }
    return big;
}

// The largest step between neighbouring samples.
int Step(const Samples& s, size_t from, size_t to) {
    int big = 0;
    for (size_t i = std::max<size_t>(from, 1); i < std::min(to, s.size()); ++i) {
        big = std::max(big, std::abs(s[i] - s[i - 1]));
    }
    return big;
}

double Db(double ratio) {
    return 20 * std::log10(std::max(ratio, 1e-9));
}

constexpr Music::Type TRACKS[] = {Music::Type::Menu, Music::Type::Main_0, Music::Type::Main_1,
                                  Music::Type::Main_2};
constexpr const char* TRACK_FILES[] = {"music_menu", "music_main_0", "music_main_1",
                                       "music_main_2"};

}  // namespace

// Every sound rendered once by the real renderer into a folder, and read back from the files.
class SoundRenderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/velmora-sounds-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(engine::PrefStore::Instance().Open(dir / "prefs"));
        std::ostringstream log;
        ASSERT_TRUE(SoundRender::Run(dir / "wav", log)) << log.str();
        for (const std::string& name : SoundRender::Names()) {
            auto wav = engine::WavFile::Read(dir / "wav" / (name + ".wav"));
            ASSERT_TRUE(wav) << name;
            ASSERT_EQ(wav->sampleRate, engine::Audio::RATE) << name;
            files[name] = std::move(wav->samples);
        }
    }
    static void TearDownTestSuite() {
        engine::Engine::Reset();
        engine::PrefStore::Instance().Close();
        engine::PrefStore::Instance().DeleteAll();
        std::filesystem::remove_all(dir);
        files.clear();
    }
    static size_t At(double seconds) {
        return static_cast<size_t>(seconds * engine::Audio::RATE);
    }
    static std::vector<std::string> EffectNames() {
        std::vector<std::string> names;
        for (const auto& n : SoundRender::Names()) {
            if (n.rfind("music", 0) != 0 && n.rfind("switch", 0) != 0) names.push_back(n);
        }
        return names;
    }

    static inline std::filesystem::path dir;
    static inline std::map<std::string, Samples> files;
};

TEST_F(SoundRenderTest, EverySoundIsWrittenAndNoSampleReachesFullScale) {
    EXPECT_EQ(files.size(), SoundRender::Names().size());
    for (const auto& [name, s] : files) {
        ASSERT_FALSE(s.empty()) << name;
        EXPECT_LT(Peak(s), FULL) << name;
        std::printf("[ figures ] %-36s %7.2f s, peak %6.2f dBFS\n", name.c_str(),
                    static_cast<double>(s.size()) / engine::Audio::RATE, Db(Peak(s) / 32767.0));
    }
}

// Each track file holds two passes of its loop from the track's first sample; where the loop
// wraps around, the sound is as smooth as in the track's smoothest bar.
TEST_F(SoundRenderTest, EachTracksWrapAroundIsAsSmoothAsItsSmoothestBar) {
    for (size_t t = 0; t < std::size(TRACKS); ++t) {
        const Samples& s = files[TRACK_FILES[t]];
        const size_t loop = SoundBank::LoopSamples(TRACKS[t], engine::Audio::RATE);
        ASSERT_GE(s.size(), 2 * loop) << TRACK_FILES[t];
        const size_t bar = loop / (SoundBank::FORM_BARS * SoundBank::PASSES);
        int smoothest = FULL * 4;
        for (size_t b = 1; b + 1 < 2 * loop / bar; ++b) {  // the first bar holds the fade in
            smoothest = std::min(smoothest, Spike(s, b * bar, (b + 1) * bar));
        }
        const int seam = Spike(s, loop - 256, loop + 256);
        EXPECT_LE(seam, smoothest) << TRACK_FILES[t];
        EXPECT_LT(seam, 200) << TRACK_FILES[t];
        std::printf("[ figures ] %s: loop %.2f s (%d bars), seam spike %d, smoothest bar %d\n",
                    TRACK_FILES[t], static_cast<double>(loop) / engine::Audio::RATE,
                    SoundBank::FORM_BARS * SoundBank::PASSES, seam, smoothest);
    }
}

// A track rises from silence; a switch fades the old track to silence and the new one rises
// from it; switching the music off fades it to silence. No fade makes a step larger than the
// music's own.
TEST_F(SoundRenderTest, FadesStartAndEndAtSilence) {
    int steady = 0;
    for (const char* name : TRACK_FILES) {
        const Samples& s = files[name];
        EXPECT_LE(Peak(s, 0, At(0.002)), 20) << name << " starts at silence";
        steady = std::max(steady, Step(s, At(2), At(20)));
    }
    const Samples& sw = files["switch_music_menu_to_music_main_0"];
    const double at = SoundRender::SWITCH_AFTER;
    EXPECT_GT(Rms(sw, At(at - 1), At(at)), 300.0) << "the menu track plays before the switch";
    // Where the old track's fade out ends and the new one's fade in begins, both are at
    // silence: 4 ms in which neither is above 2 ms of its ramp (0.2% of its level).
    bool silence = false;
    for (size_t i = At(at + Music::FADE_SECONDS - 0.05); i < At(at + Music::FADE_SECONDS + 0.1);
         i += At(0.0005)) {
        silence = silence || Peak(sw, i, i + At(0.004)) <= 40;
    }
    EXPECT_TRUE(silence);
    EXPECT_GT(Rms(sw, At(at + 2 * Music::FADE_SECONDS + 0.5), sw.size()), 300.0)
        << "the new track plays after the switch";
    // A fade never makes a step the music does not (a track cut or started mid-wave would make
    // one several times the largest inside any track).
    EXPECT_LE(Step(sw, 0, sw.size()), steady * 3 / 2);
    const Samples& off = files["music_off"];
    EXPECT_EQ(Peak(off, At(at + Music::OFF_SECONDS + 0.05), off.size()), 0);
    EXPECT_LE(Step(off, 0, off.size()), steady * 3 / 2);
    std::printf("[ figures ] switch: largest step %d (tracks' own %d); off: largest step %d\n",
                Step(sw, 0, sw.size()), steady, Step(off, 0, off.size()));
}

// An effect sounds the same whatever played before it, and one started over another that still
// rings leaves that one as it was: the mix is the exact sum of the two heard alone.
TEST_F(SoundRenderTest, AnEffectsLevelDoesNotDependOnWhatPlayedBefore) {
    auto click = [](Music&, Sound& s) { s.PlayButton(Sound::Button::Default); };
    const Samples alone = SoundRender::RenderPlay(click, 0.2f, {}, 0.5f).samples;
    const Samples afterTick =
        SoundRender::RenderPlay(click, 0.2f, [](Music&, Sound& s) { s.Play(Sound::Others::Tick2, 1); },
                                0.5f)
            .samples;
    // From the click on (the tick rang out before it), the two are the same samples.
    ASSERT_EQ(alone.size(), afterTick.size());
    EXPECT_TRUE(std::equal(alone.begin() + static_cast<long>(At(0.45)), alone.end(),
                           afterTick.begin() + static_cast<long>(At(0.45))));
    auto win = [](Music&, Sound& s) { s.Play(Sound::Others::Win, 1); };
    const Samples winAlone = SoundRender::RenderPlay([](Music&, Sound&) {}, 1.0f, win, 0.3f).samples;
    const Samples clickAlone = SoundRender::RenderPlay(click, 1.0f, {}, 0.3f).samples;
    const Samples both = SoundRender::RenderPlay(click, 1.0f, win, 0.3f).samples;
    ASSERT_EQ(both.size(), winAlone.size());
    ASSERT_EQ(both.size(), clickAlone.size());
    int worst = 0;
    for (size_t i = 0; i < both.size(); ++i) {
        worst = std::max(worst, std::abs(both[i] - winAlone[i] - clickAlone[i]));
    }
    EXPECT_GT(Peak(clickAlone), 1000);
    EXPECT_EQ(worst, 0);
}

// At the default volumes no effect over any track reaches full scale (the loudest one is also
// mixed for real where the track peaks), and the ticks and the click sit above the music.
TEST_F(SoundRenderTest, EffectsOverEveryTrackNeverClipAndTheTicksSitAboveTheMusic) {
    const std::vector<std::string> effects = EffectNames();
    double loudestMusic = 0;
    for (size_t t = 0; t < std::size(TRACKS); ++t) {
        const Samples& track = files[TRACK_FILES[t]];
        const int trackPeak = Peak(track);
        loudestMusic = std::max(loudestMusic, Rms(track, At(2), track.size()));
        for (const std::string& e : effects) {
            EXPECT_LT(trackPeak + Peak(files[e]), FULL) << e << " over " << TRACK_FILES[t];
        }
    }
    // The win jingle (the loudest effect) over a track, played so that its peak meets the
    // track's (the track starts a frame after it is asked for; the renderer's music is the same
    // every time).
    auto argmax = [](const Samples& s, size_t from) {
        size_t at = from;
        for (size_t i = from; i < s.size(); ++i) {
            if (std::abs(int{s[i]}) > std::abs(int{s[at]})) at = i;
        }
        return at;
    };
    const double trackPeak = static_cast<double>(argmax(files["music_menu"], At(3))) / engine::Audio::RATE;
    const double winPeak = static_cast<double>(argmax(files["win"], 0)) / engine::Audio::RATE;
    const Samples mixed =
        SoundRender::RenderPlay([](Music&, Sound& s) { s.Play(Sound::Others::Win, 1); }, 2.0f,
                                [](Music& m, Sound&) { m.Play(Music::Type::Menu); },
                                static_cast<float>(trackPeak + 1.0 / 60 - winPeak))
            .samples;
    EXPECT_LT(Peak(mixed), FULL);
    double quietestShort = 1e9;
    for (const std::string& e : {std::string("button_default"), std::string("tick_1"),
                                 std::string("tick_7")}) {
        const Samples& s = files[e];
        double loudest20ms = 0;
        for (size_t i = 0; i + At(0.02) < s.size(); i += At(0.002)) {
            loudest20ms = std::max(loudest20ms, Rms(s, i, i + At(0.02)));
        }
        quietestShort = std::min(quietestShort, loudest20ms);
        EXPECT_GT(Db(loudest20ms / loudestMusic), 3.0) << e;
    }
    std::printf("[ figures ] loudest music RMS %.1f dBFS; quietest tick/click (20 ms) %.1f dBFS; "
                "win over music peaks at %.2f dBFS\n",
                Db(loudestMusic / 32767), Db(quietestShort / 32767), Db(Peak(mixed) / 32767.0));
}

// The four tracks play at about the same loudness.
TEST_F(SoundRenderTest, TheTracksAreEquallyLoud) {
    std::vector<double> levels;
    for (const char* name : TRACK_FILES) {
        const Samples& s = files[name];
        levels.push_back(Db(Rms(s, At(2), s.size()) / 32767));
        std::printf("[ figures ] %s RMS %.2f dBFS\n", name, levels.back());
    }
    auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*hi - *lo, 2.0);
}
