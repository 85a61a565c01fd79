#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "ui/SoundBank.h"
#include "ui/SoundLevels.h"

namespace {

constexpr int RATE = engine::Audio::RATE;

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

// The largest jump between neighbouring samples, wrapping from the end to the start.
float LargestStep(const std::vector<float>& s, bool wrap) {
    float big = 0;
    for (size_t i = 1; i < s.size(); ++i) big = std::max(big, std::abs(s[i] - s[i - 1]));
    if (wrap) big = std::max(big, std::abs(s.front() - s.back()));
    return big;
}

}  // namespace

// Every track is two varied passes of a 16-bar form at the mixer's rate, seamless and soft.
TEST(SoundBankTest, TracksAreTwoVariedPassesOfSixteenBarsThatLoopSeamlessly) {
    std::vector<float> lengths;
    for (Music::Type t :
         {Music::Type::Menu, Music::Type::Main_0, Music::Type::Main_1, Music::Type::Main_2}) {
        std::vector<float> s = SoundBank::RenderMusic(t, 11, RATE);
        const float seconds = static_cast<float>(s.size()) / RATE;
        EXPECT_NEAR(seconds, SoundBank::PASSES * SoundBank::PassSeconds(t), 0.01f);
        // 16 bars of four beats at 56 to 96 beats a minute.
        EXPECT_GE(SoundBank::PassSeconds(t), 16 * 4 * 60.0f / 96) << static_cast<int>(t);
        EXPECT_LE(SoundBank::PassSeconds(t), 16 * 4 * 60.0f / 56) << static_cast<int>(t);
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
        EXPECT_NEAR(Peak(s), SoundLevels::MUSIC, 0.001f);
        float inside = LargestStep(s, false);
        EXPECT_LE(LargestStep(s, true), inside * 1.01f) << static_cast<int>(t);
        EXPECT_LT(inside, 0.1f) << static_cast<int>(t);
        // The second pass is not the first one again.
        const size_t half = s.size() / 2;
        EXPECT_FALSE(std::equal(s.begin(), s.begin() + static_cast<long>(half),
                                s.begin() + static_cast<long>(half)))
            << static_cast<int>(t);
        lengths.push_back(seconds);
    }
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(std::adjacent_find(lengths.begin(), lengths.end()), lengths.end());
    EXPECT_TRUE(SoundBank::RenderMusic(Music::Type::None, 1, RATE).empty());
}

TEST(SoundBankTest, ASeedGivesItsOwnVariationsAndTheSameSeedTheSameTrack) {
    auto a = SoundBank::RenderMusic(Music::Type::Main_0, 1, RATE);
    EXPECT_EQ(a, SoundBank::RenderMusic(Music::Type::Main_0, 1, RATE));
    int differing = 0;
    for (uint32_t seed = 2; seed < 6; ++seed) {
        differing += SoundBank::RenderMusic(Music::Type::Main_0, seed, RATE) != a;
    }
    EXPECT_GE(differing, 3);
}

// Every effect is short, made once, and rings out to silence inside its clip (a clip shorter
// than its last note's release would end on a cut).
TEST(SoundBankTest, EffectsAreShortMadeOnceAndEndInSilence) {
    std::vector<std::shared_ptr<engine::AudioClip>> all = SoundBank::OtherClips();
    for (auto& c : SoundBank::MatchClips()) all.push_back(c);
    all.push_back(SoundBank::ButtonClip(Sound::Button::Default));
    for (const auto& clip : all) {
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleRate(), engine::Audio::SampleRate()) << clip->name();
        EXPECT_LT(clip->length(), 2.0f) << clip->name();
        const auto& pcm = clip->pcm();
        ASSERT_GT(pcm.size(), 300u) << clip->name();
        int tail = 0;  // the last 5 ms
        for (size_t i = pcm.size() - RATE / 200; i < pcm.size(); ++i) {
            tail = std::max(tail, std::abs(static_cast<int>(pcm[i])));
        }
        EXPECT_LT(tail, 33) << clip->name() << " ends above -60 dBFS";
    }
    auto click = SoundBank::ButtonClip(Sound::Button::Default);
    EXPECT_EQ(click, SoundBank::ButtonClip(Sound::Button::Default));
    EXPECT_EQ(click->name(), "button_default");
    EXPECT_EQ(SoundBank::OtherClip(Sound::Others::Win)->name(), "win");
    EXPECT_EQ(SoundBank::OtherClip(Sound::Others::Match), SoundBank::MatchClip(0));
    EXPECT_EQ(SoundBank::MatchClip(SoundBank::MATCH_VARIANTS), nullptr);
    EXPECT_EQ(SoundBank::MusicClip(Music::Type::None), nullptr);
    // The chime's variants are different sounds.
    EXPECT_NE(SoundBank::MatchClip(0)->pcm(), SoundBank::MatchClip(1)->pcm());
}

// A track prepared on the helper thread is the one handed out, and it is handed out again
// while someone holds it; once let go, the next ask makes it again.
TEST(SoundBankTest, ATrackIsKeptWhileHeldAndMadeAgainOnceLetGo) {
    SoundBank::Prepare(Music::Type::Main_2);
    SoundBank::Prepare(Music::Type::Main_2);  // a second start does nothing
    auto first = SoundBank::MusicClip(Music::Type::Main_2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "music_main_2");
    EXPECT_EQ(first->sampleRate(), engine::Audio::SampleRate());
    EXPECT_EQ(first, SoundBank::MusicClip(Music::Type::Main_2));
    std::weak_ptr<engine::AudioClip> gone = first;
    first.reset();
    EXPECT_TRUE(gone.expired()) << "the bank does not keep a track nobody plays";
    auto again = SoundBank::MusicClip(Music::Type::Main_2);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "music_main_2");
}
