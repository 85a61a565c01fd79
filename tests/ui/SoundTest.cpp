#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentBackend.h"
#include "progress/Prefs.h"
#include "scenes/PersistentBundle.h"
#include "tests/ui/UiFixture.h"
#include "ui/Sound.h"
#include "ui/SoundBank.h"

using Kind = engine::SilentBackend::Kind;

// The persistent bundle's Sound player over the silent backend, with its real clips.
class SoundTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        silent = &engine::Audio::UseSilent();
        LoadScene("Bundle", [] { PersistentBundle::Template().Instantiate(nullptr); });
        sound = Sound::instance();
        ASSERT_NE(sound, nullptr);
    }
    void TearDown() override {
        engine::Audio::UseSilent();
        UiFixture::TearDown();
    }
    engine::SilentBackend* silent = nullptr;
    Sound* sound = nullptr;
};

// Every effect is a voice of its own at its own volume: what played before changes neither the
// level a new effect starts at nor the level of the voices still sounding.
TEST_F(SoundTest, AnEffectsLevelIsTheSameWhateverPlayedBeforeIt) {
    struct Case {
        Sound::Others before;
        float volume;
    };
    const Case cases[] = {{Sound::Others::Match, 1.0f}, {Sound::Others::Tick3, 0.6f},
                          {Sound::Others::Wrong, 0.8f}, {Sound::Others::Win, 0.2f}};
    for (const Case& c : cases) {
        silent->ClearRecords();
        sound->Play(c.before, c.volume);
        const int ringing = silent->records().back().voice;
        sound->PlayButton(Sound::Button::Default);
        sound->Play(Sound::Others::Tick1, 1.0f);
        EXPECT_FLOAT_EQ(silent->LastPlayVolume("button_default"), 1.0f);
        EXPECT_FLOAT_EQ(silent->LastPlayVolume("tick_1"), 1.0f);
        EXPECT_FLOAT_EQ(silent->VoiceVolume(ringing), c.volume) << "the first effect kept its level";
        for (const auto& r : silent->records()) {
            EXPECT_NE(r.kind, Kind::Volume) << "no voice was re-levelled (" << r.clip << ")";
        }
        EXPECT_FLOAT_EQ(sound->audioSource->volume(), 1.0f) << "the source's volume is left alone";
        driver.StepSeconds(2.1f);
    }
}

// The player's effect volume scales every new effect, and muting silences those ringing.
TEST_F(SoundTest, ThePlayersVolumeScalesEffectsAndMuteSilencesThem) {
    Prefs::soundVolume = 50;
    sound->ApplyVolume();
    sound->Play(Sound::Others::Extra, 0.8f);
    EXPECT_FLOAT_EQ(silent->LastPlayVolume("extra"), 0.4f);
    const int voice = silent->records().back().voice;
    sound->SetEnabled(false);
    EXPECT_FLOAT_EQ(silent->VoiceVolume(voice), 0.0f);
    sound->SetEnabled(true);
    EXPECT_FLOAT_EQ(silent->VoiceVolume(voice), 0.4f);
}

// The match chime comes in variants, never the same one twice running.
TEST_F(SoundTest, TheMatchChimeVariesAndNeverRepeatsAtOnce) {
    sound->Play(Sound::Others::Match, 1.0f);  // the effects made ahead are taken at the first
    ASSERT_GE(sound->matchVariants.size(), 3u);
    std::string before;
    std::vector<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        sound->Play(Sound::Others::Match, 1.0f);
        const std::string clip = silent->records().back().clip;
        EXPECT_NE(clip, before) << "match " << i;
        before = clip;
        if (std::find(heard.begin(), heard.end(), clip) == heard.end()) heard.push_back(clip);
    }
    EXPECT_EQ(heard.size(), sound->matchVariants.size());
}

// The effects are made on a helper thread while the first scene starts: the bundle's player holds
// none until its first effect, whichever it is, then holds every one, each sounding under its name.
TEST_F(SoundTest, TheEffectsMadeAheadAreTakenAtTheFirstEffect) {
    struct Case {
        const char* name;
        void (*play)(Sound&);
        const char* clip;
    };
    const Case cases[] = {
        {"a button", [](Sound& s) { s.PlayButton(Sound::Button::Default); }, "button_default"},
        {"a tick", [](Sound& s) { s.Play(Sound::Others::Tick2, 1.0f); }, "tick_2"},
        {"a looped effect", [](Sound& s) { s.PlayLooping(Sound::Others::Win, 1.0f); }, "win"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart::Reset();  // a first bundle again (a later copy gives way to the first)
        silent = &engine::Audio::UseSilent();
        LoadScene("Bundle", [] { PersistentBundle::Template().Instantiate(nullptr); });
        Sound* fresh = Sound::instance();
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->clipsSource);
        EXPECT_TRUE(fresh->otherClips.empty());
        silent->ClearRecords();
        c.play(*fresh);
        EXPECT_FALSE(fresh->clipsSource);
        ASSERT_EQ(fresh->buttonClips.size(), 1u);
        ASSERT_EQ(fresh->otherClips.size(), static_cast<size_t>(Sound::OTHERS_COUNT));
        EXPECT_EQ(fresh->matchVariants.size(), static_cast<size_t>(SoundBank::MATCH_VARIANTS));
        for (const auto& clip : fresh->otherClips) EXPECT_NE(clip, nullptr);
        ASSERT_FALSE(silent->records().empty());
        EXPECT_EQ(silent->records().back().clip, c.clip);
        fresh->StopLooping();
    }
}
