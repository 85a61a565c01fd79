#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "ui/SoundBank.h"

namespace {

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

TEST(SoundBankTest, TracksAreLongSoftSeamlessLoopsOfTheirOwn) {
    std::vector<float> lengths;
    // One track of each voice (bells, triangles, sines); the synthesis is shared by all.
    for (Music::Type t : {Music::Type::Menu, Music::Type::Main_0, Music::Type::Main_1}) {
        std::vector<float> s = SoundBank::RenderMusic(t);
        float seconds = static_cast<float>(s.size()) / SoundBank::SAMPLE_RATE;
        EXPECT_GE(seconds, 20) << static_cast<int>(t);
        EXPECT_LE(seconds, 60) << static_cast<int>(t);
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
        EXPECT_NEAR(Peak(s), 0.45f, 0.01f);
        // No click anywhere, the loop point included: steps stay like those inside the track.
        float inside = LargestStep(s, false);
        EXPECT_LE(LargestStep(s, true), inside * 1.01f) << static_cast<int>(t);
        EXPECT_LT(inside, 0.2f) << static_cast<int>(t);
        lengths.push_back(seconds);
    }
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(std::adjacent_find(lengths.begin(), lengths.end()), lengths.end());
    EXPECT_TRUE(SoundBank::RenderMusic(Music::Type::None).empty());
}

TEST(SoundBankTest, EffectsAreShortAndClipsAreMadeOnce) {
    EXPECT_LT(SoundBank::RenderClick().size(), SoundBank::SAMPLE_RATE / 10u);
    EXPECT_LT(SoundBank::RenderMatch().size(), SoundBank::SAMPLE_RATE * 1u);
    EXPECT_LT(SoundBank::RenderWin().size(), SoundBank::SAMPLE_RATE * 2u);
    auto click = SoundBank::ButtonClip(Sound::Button::Default);
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click, SoundBank::ButtonClip(Sound::Button::Default));
    EXPECT_EQ(click->name(), "button_default");
    EXPECT_EQ(SoundBank::OtherClip(Sound::Others::Win)->name(), "win");
    EXPECT_EQ(SoundBank::MusicClip(Music::Type::None), nullptr);
}

// The helper thread makes the same tracks the synthesis gives, once each, and an ask while it
// works waits for its result instead of making a second copy.
TEST(SoundBankTest, PreparedTracksAreTheSynthesisedOnesMadeOnce) {
    SoundBank::PrepareMusic();
    SoundBank::PrepareMusic();  // a second start does nothing
    auto menu = SoundBank::MusicClip(Music::Type::Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name(), "music_menu");
    EXPECT_EQ(menu->samples(), SoundBank::RenderMusic(Music::Type::Menu));
    EXPECT_EQ(menu, SoundBank::MusicClip(Music::Type::Menu));
    auto last = SoundBank::MusicClip(Music::Type::Main_2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->name(), "music_main_2");
    EXPECT_EQ(last, SoundBank::MusicClip(Music::Type::Main_2));
}
