#include "ui/Music.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "progress/Prefs.h"

bool Music::IsEnabled() {
    return Prefs::musicEnabled.Get();
}

void Music::Awake() {
    if (!instance()) MakeCurrent(this);
}

void Music::OnDestroy() {
    ForgetCurrent(this);
}

void Music::OnDisable() {
    // Routines stop with the component; a fade cut short is no longer in progress.
    fading_ = false;
}

void Music::SetEnabled(bool enabled, bool updateMusic) {
    Prefs::musicEnabled = enabled;
    if (updateMusic) UpdateSetting();
}

void Music::Play(Type type) {
    if (type == Type::None || !audioSource) return;
    if (fading_) {
        if (type == fadingTo_) return;
    } else if (type == currentType && audioSource->isPlaying()) {
        return;
    }
    // A newer request replaces a fade in progress; it goes on from the volume reached.
    StopAllRoutines();
    StartRoutine(FadeAndSwitch(type));
}

engine::Routine Music::FadeAndSwitch(Type type) {
    fading_ = true;
    fadingTo_ = type;
    // The old track fades to silence and ends in the mixer; the new one starts once it (or one
    // let go before it) is gone.
    if (audioSource->isPlaying()) {
        audioSource->FadeOut(FADE_SECONDS);
        silentAt_ = engine::Time::unscaledTime + FADE_SECONDS;
    }
    if (engine::Time::unscaledTime < silentAt_) {
        co_await engine::Routine::RealSeconds(static_cast<float>(silentAt_ - engine::Time::unscaledTime));
    }
    currentType = type;
    size_t index = static_cast<size_t>(type);
    if (index >= musicClips.size()) musicClips.resize(index + 1);
    // A track with no clip of its own is made when it is asked for: on a later frame than the
    // one that asked, so where it is made on this thread (a web page) no frame waits for it
    // before the first picture.
    std::shared_ptr<engine::AudioClip> clip = musicClips[index];
    if (!clip && clipSource) {
        co_await engine::Routine::NextFrame();
        // A page sounds only after the player's first touch, and makes its tracks on this
        // thread: the track is made once it can be heard, so the start-up never waits for it.
        while (!engine::Audio::Heard()) co_await engine::Routine::RealSeconds(0.25f);
        clip = clipSource(type);
    }
    audioSource->clip = clip;
    if (!clip) {
        engine::Log::Error("Music: no clip for track " + std::to_string(index));
    } else if (IsEnabled()) {
        // The player's stored volume holds from the first track on.
        ApplyVolume();
        audioSource->SetVolume(1.0f);
        audioSource->Play(FADE_SECONDS);
    }
    fading_ = false;
}

void Music::PlayNextGameTrack() {
    constexpr int FIRST = static_cast<int>(Type::Main_0);
    constexpr int GAME_TRACKS = 3;
    // Any game track but the one heard last (the one playing, or being faded to).
    auto pickOther = [](Type not1) {
        int pick = engine::Random::Range(0, not1 == Type::None ? GAME_TRACKS : GAME_TRACKS - 1);
        if (not1 != Type::None && pick >= static_cast<int>(not1) - FIRST) ++pick;
        return static_cast<Type>(FIRST + pick);
    };
    Type heard = fading_ ? fadingTo_ : currentType;
    if (heard == Type::Main_0 || heard == Type::Main_1 || heard == Type::Main_2) lastGame_ = heard;
    Type type = nextGame_ != Type::None && nextGame_ != lastGame_ ? nextGame_ : pickOther(lastGame_);
    lastGame_ = type;
    nextGame_ = pickOther(type);
    Play(type);
    if (prepareSource) prepareSource(nextGame_);
}

float Music::Volume() {
    return static_cast<float>(std::clamp(Prefs::musicVolume.Get(), 0, 100)) / 100.0f;
}

void Music::ApplyVolume() {
    if (audioSource) audioSource->SetGain(Volume());
}

void Music::Stop() {
    if (audioSource) audioSource->Stop();
}

void Music::UpdateSetting() {
    if (!audioSource) return;
    if (IsEnabled()) {
        // A fade in progress already leads to the track asked for last.
        Play(fading_ ? fadingTo_ : currentType);
    } else {
        if (audioSource->isPlaying()) silentAt_ = engine::Time::unscaledTime + OFF_SECONDS;
        audioSource->FadeOut(OFF_SECONDS);
    }
}
