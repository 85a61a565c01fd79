#include "ui/Music.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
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
    while (audioSource->volume() >= 0.1f) {
        audioSource->SetVolume(audioSource->volume() - 0.2f);
        co_await engine::Routine::Seconds(0.1f);
    }
    audioSource->Stop();
    currentType = type;
    size_t index = static_cast<size_t>(type);
    if (index >= musicClips.size()) musicClips.resize(index + 1);
    // A track is made the first time it is asked for when the player has a source of clips.
    if (!musicClips[index] && clipSource) musicClips[index] = clipSource(type);
    audioSource->clip = musicClips[index];
    if (!audioSource->clip) {
        engine::Log::Error("Music: no clip for track " + std::to_string(index));
    } else if (IsEnabled()) {
        // The player's stored volume holds from the first track on.
        ApplyVolume();
        audioSource->Play();
    }
    audioSource->SetVolume(1.0f);
    fading_ = false;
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
        audioSource->Stop();
    }
}
