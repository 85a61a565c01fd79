/*
 * Runs the game's persistent music and sound objects over a backend that makes no noise but
 * records each play, fade, volume change and stop. The tests ask for tracks or effects, step the
 * clock past the fades and then read those records. A track switch takes two fades in a row, so
 * most tests first settle on the menu track and judge only what follows. The on and off settings
 * are checked in the preferences as well.
 */
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Scene.h"
#include "flow/DonotDestroyOnLoad.h"
#include "progress/Prefs.h"
#include "scenes/PersistentBundle.h"
#include "tests/ui/UiFixture.h"
#include "ui/Music.h"
#include "ui/Sound.h"

using Kind = engine::SilentBackend::Kind;

// The persistent bundle in a scene of its own, over the silent audio backend. Tracks are short
// made-up clips so no synthesis runs.
class MusicTest : public UiFixture {
  protected:
    // The silent backend goes in before the scene is loaded, so the bundle never starts on another
    // one. The clips are replaced before any test asks for a track.
    void SetUp() override {
        UiFixture::SetUp();
        silent = &engine::Audio::UseSilent();
        LoadScene("Bundle", [] { PersistentBundle::Template().Instantiate(nullptr); });
        music = Music::instance();
        ASSERT_NE(music, nullptr);
        const char* names[] = {"", "menu", "main_0", "main_1", "main_2"};
        // Slot 0 belongs to no track and is skipped. The other slots follow the values of
        // Music::Type, so the names must keep that order.
        for (int i = 1; i < 5; ++i) {
            music->musicClips[i] =
                std::make_shared<engine::AudioClip>(names[i], std::vector<float>(100, 0.1f), 100);
        }
    }
    void TearDown() override {
        engine::Audio::UseSilent();
        UiFixture::TearDown();
    }
    // Plays a track and lets the fades finish.
    void PlayAndSettle(Music::Type type) {
        // The old track's fade out and the new one's fade in run one after the other, hence twice
        // the fade time; the extra 0.1 s carries the clock past the end.
        music->Play(type);
        driver.StepSeconds(2 * Music::FADE_SECONDS + 0.1f);
    }
    // The last record of a kind for a clip (null when none).
    const engine::SilentBackend::Record* Last(Kind kind, const std::string& clip) const {
        // The result points into the backend's own records, so read it before clearing them or
        // letting more be added.
        const auto& r = silent->records();
        for (auto it = r.rbegin(); it != r.rend(); ++it) {
            if (it->kind == kind && it->clip == clip) return &*it;
        }
        return nullptr;
    }
    int Count(Kind kind) const {
        int n = 0;
        for (auto& r : silent->records()) n += r.kind == kind;
        return n;
    }

    engine::SilentBackend* silent = nullptr;
    Music* music = nullptr;
};

TEST_F(MusicTest, FreshInstallPlaysMusicAndSound) {
    EXPECT_TRUE(Music::IsEnabled());
    EXPECT_TRUE(Sound::IsEnabled());
    PlayAndSettle(Music::Type::Menu);
    EXPECT_TRUE(silent->IsClipPlaying("menu"));
    ASSERT_NE(Sound::instance(), nullptr);
    Sound::instance()->PlayButton(Sound::Button::Default);
    EXPECT_EQ(silent->PlayCount("button_default"), 1);
    EXPECT_GT(silent->LastPlayVolume("button_default"), 0.99f);
}

// The old track fades to silence over a second in the mixer and ends; then the new one starts
// from silence and rises to full volume over a second. No step of the volume is left to frames.
TEST_F(MusicTest, SwitchingFadesTheOldTrackOutThenFadesTheNewOneIn) {
    PlayAndSettle(Music::Type::Menu);
    // Drops the menu track's own start, so that the counts of zero at the end concern the switch
    // alone.
    silent->ClearRecords();
    music->Play(Music::Type::Main_1);
    const auto* out = Last(Kind::Fade, "menu");
    ASSERT_NE(out, nullptr);
    EXPECT_FLOAT_EQ(out->volume, 0.0f);
    EXPECT_FLOAT_EQ(out->seconds, Music::FADE_SECONDS);
    EXPECT_TRUE(out->stops);
    // Stops 0.1 s short of the end of the fade out, when the new track must not have started; the
    // 0.2 s step below then lands 0.1 s past it.
    driver.StepSeconds(Music::FADE_SECONDS - 0.1f);
    EXPECT_EQ(silent->PlayCount("main_1"), 0);
    driver.StepSeconds(0.2f);
    EXPECT_TRUE(silent->IsClipPlaying("main_1"));
    EXPECT_FLOAT_EQ(silent->LastPlayVolume("main_1"), 0.0f);
    const auto* in = Last(Kind::Fade, "main_1");
    ASSERT_NE(in, nullptr);
    EXPECT_FLOAT_EQ(in->volume, 1.0f);
    EXPECT_FLOAT_EQ(in->seconds, Music::FADE_SECONDS);
    EXPECT_FALSE(in->stops);
    EXPECT_EQ(music->currentType, Music::Type::Main_1);
    // Only about 0.1 s of the fade in has passed, yet the source already reports the volume it is
    // heading for.
    EXPECT_FLOAT_EQ(music->audioSource->volume(), 1.0f);
    // No stop is recorded either: the fade marked as stopping ends the old track by itself.
    EXPECT_EQ(Count(Kind::Volume), 0);
    EXPECT_EQ(Count(Kind::Stop), 0);
}

// Each new verse brings a game track other than the one before, and the track after it is
// made ahead while it plays.
TEST_F(MusicTest, EachNewVersePlaysAnotherGameTrackAndPreparesTheNext) {
    std::vector<Music::Type> prepared;
    // Stands in for the making of a track and just notes which one was asked for.
    music->prepareSource = [&](Music::Type t) { prepared.push_back(t); };
    PlayAndSettle(Music::Type::Menu);
    // None is not a game track, so the first verse may bring any of the three.
    Music::Type before = Music::Type::None;
    int seen[5] = {};
    for (int verse = 0; verse < 30; ++verse) {
        music->PlayNextGameTrack();
        driver.StepSeconds(2 * Music::FADE_SECONDS + 0.1f);
        const Music::Type now = music->currentType;
        ASSERT_TRUE(now == Music::Type::Main_0 || now == Music::Type::Main_1 ||
                    now == Music::Type::Main_2);
        EXPECT_NE(now, before) << "verse " << verse;
        ++seen[static_cast<int>(now)];
        // Exactly one track is prepared for each verse, so the visits to the menu must not prepare
        // any.
        ASSERT_EQ(prepared.size(), static_cast<size_t>(verse + 1));
        EXPECT_NE(prepared.back(), now);
        // The menu visits after verses 4, 9, 14 and so on leave this as it is, so the next verse
        // is still compared with the last game track.
        before = now;
        // A visit to the menus between verses does not let the same track come back.
        if (verse % 5 == 4) PlayAndSettle(Music::Type::Menu);
    }
    // Values 2 to 4 are the three game tracks. An even spread of 30 verses would be 10 each; more
    // than 3 is enough to show that none is neglected.
    for (int t = 2; t < 5; ++t) EXPECT_GT(seen[t], 3) << t;
}

TEST_F(MusicTest, SameTrackOrNoneChangesNothing) {
    PlayAndSettle(Music::Type::Menu);
    for (Music::Type t : {Music::Type::Menu, Music::Type::None}) {
        silent->ClearRecords();
        PlayAndSettle(t);
        EXPECT_TRUE(silent->records().empty());
        EXPECT_TRUE(silent->IsClipPlaying("menu"));
        EXPECT_EQ(music->currentType, Music::Type::Menu);
    }
}

TEST_F(MusicTest, OffFadesOutQuicklyAndOnRestartsTheTrackFromItsStart) {
    PlayAndSettle(Music::Type::Menu);
    music->SetEnabled(false, true);
    // Checked with no step in between: a track that is fading out to its end no longer counts as
    // playing.
    EXPECT_FALSE(silent->IsClipPlaying("menu"));
    const auto* off = Last(Kind::Fade, "menu");
    ASSERT_NE(off, nullptr);
    EXPECT_FLOAT_EQ(off->seconds, Music::OFF_SECONDS);
    EXPECT_TRUE(off->stops);
    EXPECT_FALSE(Prefs::musicEnabled.Get());
    music->SetEnabled(true, true);
    // Still the first play: the restart waits until the short fade out is over, and the second
    // play shows only after the step below.
    EXPECT_EQ(silent->PlayCount("menu"), 1);
    driver.StepSeconds(Music::OFF_SECONDS + 0.1f);
    EXPECT_EQ(silent->PlayCount("menu"), 2);
    EXPECT_TRUE(silent->IsClipPlaying("menu"));
    EXPECT_TRUE(Prefs::musicEnabled.Get());
}

TEST_F(MusicTest, WhileOffATrackAskedForIsRememberedAndPlaysWhenSwitchedOn) {
    PlayAndSettle(Music::Type::Menu);
    music->SetEnabled(false, true);
    PlayAndSettle(Music::Type::Main_2);
    // The current type follows the request even while music is off, and that is what switching on
    // plays.
    EXPECT_EQ(music->currentType, Music::Type::Main_2);
    EXPECT_EQ(silent->PlayCount("main_2"), 0);
    music->SetEnabled(true, true);
    driver.StepSeconds(Music::FADE_SECONDS + 0.1f);
    EXPECT_TRUE(silent->IsClipPlaying("main_2"));
}

TEST_F(MusicTest, TheLastTrackAskedForWinsOverAFadeInProgress) {
    PlayAndSettle(Music::Type::Menu);
    music->Play(Music::Type::Main_0);
    // Both requests come while the menu track is still fading out, so main_0 is replaced before it
    // ever starts and its play count stays 0.
    driver.StepSeconds(0.15f);
    music->Play(Music::Type::Main_1);
    driver.StepSeconds(0.15f);
    // Toggling music off and on mid-fade keeps the track asked for.
    music->SetEnabled(false, true);
    music->SetEnabled(true, true);
    driver.StepSeconds(2 * Music::FADE_SECONDS);
    EXPECT_EQ(silent->PlayCount("main_0"), 0);
    EXPECT_TRUE(silent->IsClipPlaying("main_1"));
    EXPECT_EQ(music->currentType, Music::Type::Main_1);
}

TEST_F(MusicTest, MusicPlaysOnAcrossSceneLoads) {
    PlayAndSettle(Music::Type::Menu);
    engine::Engine::RegisterScene("Next", [] {});
    engine::Engine::LoadScene("Next");
    driver.Step(2);
    EXPECT_EQ(Music::instance(), music);
    EXPECT_TRUE(silent->IsClipPlaying("menu"));
}

TEST_F(MusicTest, ASecondBundleDestroysItselfAndLeavesTheFirstInCharge) {
    DonotDestroyOnLoad* first = DonotDestroyOnLoad::instance();
    ASSERT_NE(first, nullptr);
    // The step after this gives the second bundle time to remove itself before the count.
    PersistentBundle::Template().Instantiate(nullptr);
    driver.Step();
    EXPECT_EQ(DonotDestroyOnLoad::instance(), first);
    EXPECT_EQ(Music::instance(), music);
    int bundles = 0;
    // The surviving bundle may be a root of either scene, so both are searched and the total must
    // be one.
    for (auto* root : engine::Engine::ActiveScene()->Roots()) {
        bundles += root->name() == "DonotDestroyOnLoad";
    }
    for (auto* root : engine::Engine::PersistentScene()->Roots()) {
        bundles += root->name() == "DonotDestroyOnLoad";
    }
    EXPECT_EQ(bundles, 1);
}

TEST_F(MusicTest, SoundOffMutesEffectsButTheyStillStart) {
    Sound* sound = Sound::instance();
    sound->SetEnabled(false);
    EXPECT_FALSE(Prefs::soundEnabled.Get());
    sound->PlayButton(Sound::Button::Default);
    sound->Play(Sound::Others::Match, 1.0f);
    // Muting does not show in the play count; only the volume of the recorded play tells it apart.
    EXPECT_EQ(silent->PlayCount("button_default"), 1);
    // The last record must be the match effect's play, or the volume read next would belong to
    // something else.
    ASSERT_EQ(silent->records().back().kind, Kind::Play);
    EXPECT_EQ(silent->records().back().volume, 0.0f);
    sound->SetEnabled(true);
    sound->Play(Sound::Others::Win, 1.0f);
    EXPECT_FLOAT_EQ(silent->LastPlayVolume("win"), 1.0f);
}

TEST_F(MusicTest, LoopedEffectStartsAndStops) {
    Sound* sound = Sound::instance();
    sound->PlayLooping(Sound::Others::Match, 0.5f);
    // Still playing after two seconds, then silent at once: the stop is checked without another
    // step.
    driver.StepSeconds(2);
    EXPECT_TRUE(silent->IsClipPlaying("match"));
    sound->StopLooping();
    EXPECT_FALSE(silent->IsClipPlaying("match"));
}
