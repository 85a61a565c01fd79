#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using engine::Audio;
using engine::AudioSource;
using engine::GameObject;
using engine::SilentBackend;

namespace {

// A plain sine tone of a length, for the backends to play.
std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float frequency, float seconds) {
    const int rate = 44100;
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * std::sin(2.0f * 3.14159265f * frequency * static_cast<float>(i) / rate);
    }
    return std::make_shared<engine::AudioClip>(name, std::move(samples), rate);
}

class AudioTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        silent = &Audio::UseSilent();
    }
    AudioSource* Source(std::shared_ptr<engine::AudioClip> clip) {
        auto* s = GameObject::Create("sound")->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
    SilentBackend* silent = nullptr;
};

TEST_F(AudioTest, SilentBackendRecordsPlaysVolumesStopsAndMutes) {
    AudioSource* src = Source(Tone("click", 880, 0.1f));
    src->SetVolume(0.6f);
    src->Play();
    EXPECT_EQ(silent->PlayCount("click"), 1);
    EXPECT_FLOAT_EQ(silent->LastPlayVolume("click"), 0.6f);
    EXPECT_TRUE(src->isPlaying());

    src->SetMute(true);
    ASSERT_EQ(silent->records().back().kind, SilentBackend::Kind::Volume);
    EXPECT_FLOAT_EQ(silent->records().back().volume, 0.0f);
    src->Play();  // muted: it plays at volume 0
    EXPECT_FLOAT_EQ(silent->LastPlayVolume("click"), 0.0f);
    src->SetMute(false);
    EXPECT_FLOAT_EQ(silent->records().back().volume, 0.6f);

    src->Stop();
    EXPECT_EQ(silent->records().back().kind, SilentBackend::Kind::Stop);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FALSE(silent->IsClipPlaying("click"));
}

TEST_F(AudioTest, OneShotsEndAfterTheirLengthAndLoopsPlayUntilStopped) {
    AudioSource* music = Source(Tone("theme", 220, 0.2f));
    music->SetLoop(true);
    music->Play();
    auto fx = Tone("pop", 660, 0.1f);
    music->PlayOneShot(fx, 0.5f);
    EXPECT_FLOAT_EQ(silent->LastPlayVolume("pop"), 0.5f);
    EXPECT_TRUE(silent->IsClipPlaying("pop"));
    driver.StepSeconds(0.5f);
    EXPECT_FALSE(silent->IsClipPlaying("pop"));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(silent->records()[0].loop);

    // Disabling the object stops its voices.
    music->gameObject()->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(silent->IsClipPlaying("theme"));
}

TEST_F(AudioTest, SilentBackendKeepsTheLatestEventsOfALongRun) {
    // A long headless session (a bot's thousand verses) plays sounds without end: the record
    // stays within its limit and still holds the latest events, in order.
    auto tick = Tone("tick", 1200, 0.01f);
    auto last = Tone("last", 600, 0.01f);
    const size_t plays = 3 * SilentBackend::RECORD_LIMIT + 3;
    for (size_t i = 0; i < plays; ++i) silent->Stop(silent->Play(tick, 1.0f, false));
    silent->Play(last, 0.25f, false);
    const auto& records = silent->records();
    EXPECT_LE(records.size(), SilentBackend::RECORD_LIMIT);
    EXPECT_GE(records.size(), SilentBackend::RECORD_LIMIT / 2);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().clip, "last");
    EXPECT_FLOAT_EQ(silent->LastPlayVolume("last"), 0.25f);
    EXPECT_EQ(records.back().voice, static_cast<int>(plays) + 1);
    for (size_t i = 1; i < records.size(); ++i) {
        // Each voice's start, then its stop: nothing lost or out of order in between.
        const bool stop = records[i].kind == SilentBackend::Kind::Stop;
        ASSERT_EQ(records[i].voice, records[i - 1].voice + (stop ? 0 : 1)) << i;
    }
}

TEST_F(AudioTest, PlayRestartsTheSourcesOwnVoiceAndPlayOnAwakeStartsIt) {
    auto* o = GameObject::Create("ambient");
    o->SetActive(false);
    auto* src = o->AddComponent<AudioSource>();
    src->clip = Tone("hum", 110, 1.0f);
    src->playOnAwake = true;
    o->SetActive(true);
    EXPECT_EQ(silent->PlayCount("hum"), 1);
    src->Play();
    EXPECT_EQ(silent->PlayCount("hum"), 2);
    int stops = 0;
    for (auto& r : silent->records()) stops += r.kind == SilentBackend::Kind::Stop;
    EXPECT_EQ(stops, 1);  // the first voice was stopped, not left overlapping
    src->clip = nullptr;
    src->Play();  // no clip: nothing happens
    EXPECT_EQ(silent->PlayCount("hum"), 2);
}

TEST_F(AudioTest, MixerBackendPlaysOnTheDummyDeviceOrReportsNone) {
    // ctest runs with SDL_AUDIODRIVER=dummy, which opens without sound hardware.
    engine::MixerBackend mixer;
    if (!mixer.Open()) GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
    auto clip = Tone("beep", 440, 0.2f);
    int v = mixer.Play(clip, 0.5f, true);
    ASSERT_NE(v, 0);
    EXPECT_TRUE(mixer.IsPlaying(v));
    mixer.SetVolume(v, 0);
    mixer.Stop(v);
    EXPECT_FALSE(mixer.IsPlaying(v));
    EXPECT_FALSE(mixer.IsPlaying(v + 256));  // an unknown voice
}

// The device opens on a helper thread after the game has started: the music that already plays
// carries on on the device at its volume, short effects that were playing are let go, and a
// stopped source stays stopped.
TEST_F(AudioTest, OpeningTheDeviceLaterMovesThePlayingMusicOver) {
    AudioSource* music = Source(Tone("theme", 220, 0.2f));
    music->SetLoop(true);
    music->SetVolume(0.6f);
    music->Play();
    AudioSource* quiet = Source(Tone("hum", 110, 0.2f));
    quiet->SetLoop(true);
    music->PlayOneShot(Tone("pop", 660, 0.1f));
    driver.Step();

    engine::SilentBackend device;
    AudioSource::MoveVoices(*silent, device);
    EXPECT_EQ(device.PlayCount("theme"), 1);
    // It rises from silence to its volume there, so the move does not click.
    EXPECT_FLOAT_EQ(device.LastPlayVolume("theme"), 0.0f);
    ASSERT_EQ(device.records().back().kind, SilentBackend::Kind::Fade);
    EXPECT_FLOAT_EQ(device.records().back().volume, 0.6f);
    EXPECT_FLOAT_EQ(device.records().back().seconds, AudioSource::MOVE_FADE_SECONDS);
    EXPECT_TRUE(device.IsClipPlaying("theme"));
    EXPECT_EQ(device.PlayCount("pop"), 0);
    EXPECT_EQ(device.PlayCount("hum"), 0);
    AudioSource::MoveVoices(device, *silent);
    ASSERT_TRUE(music->isPlaying());

    // Through the helper thread: with SDL's dummy driver the device opens and Poll adopts it.
    Audio::OpenDeviceAsync();
    Audio::FinishOpening();
    if (Audio::Silent()) GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
    EXPECT_TRUE(music->isPlaying()) << "the music goes on on the device";
    EXPECT_FALSE(quiet->isPlaying());
    Audio::UseSilent();
}

}  // namespace
