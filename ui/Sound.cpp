/*
 * Plays effects through two sources, one for one-shots and one for a loop, and does nothing on a
 * source that is not set. Clips come from vectors indexed by enum value, checked in Pick. Start
 * applies the stored switch as mute and the stored percentage as gain; an effect's own volume is
 * set separately.
 */
#include "ui/Sound.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "progress/Prefs.h"

bool Sound::IsEnabled() {
    return Prefs::soundEnabled.Get();
}

void Sound::Awake() {
    // The first instance stays current; a later one leaves it in place.
    if (!instance()) MakeCurrent(this);
}

void Sound::Start() {
    UpdateSetting();
    ApplyVolume();
}

void Sound::OnDestroy() {
    ForgetCurrent(this);
}

void Sound::SetEnabled(bool enabled) {
    Prefs::soundEnabled = enabled;
    UpdateSetting();
}

std::shared_ptr<engine::AudioClip> Sound::Pick(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips, int index, const char* what) {
    // An empty slot counts as a missing clip, just like an index out of range: both are logged and
    // give null.
    if (index < 0 || static_cast<size_t>(index) >= clips.size() || !clips[index]) {
        engine::Log::Error(std::string("Sound: no clip for ") + what + " " + std::to_string(index));
        return nullptr;
    }
    return clips[index];
}

void Sound::PlayButton(Button type) {
    if (!audioSource) return;
    if (auto clip = Pick(buttonClips, static_cast<int>(type), "button sound")) {
        audioSource->PlayOneShot(clip);
    }
}

void Sound::Play(Others type, float volume) {
    if (!audioSource) return;
    // This stays set on the source afterwards, and PlayButton does not reset it.
    audioSource->SetVolume(volume);
    if (auto clip = Pick(otherClips, static_cast<int>(type), "effect")) {
        audioSource->PlayOneShot(clip);
    }
}

void Sound::PlayLooping(Others type, float volume) {
    if (!loopAudioSource) return;
    auto clip = Pick(otherClips, static_cast<int>(type), "effect");
    if (!clip) return;
    loopAudioSource->SetVolume(volume);
    loopAudioSource->clip = clip;
    loopAudioSource->SetLoop(true);
    loopAudioSource->Play();
}

void Sound::StopLooping() {
    if (loopAudioSource) loopAudioSource->Stop();
}

float Sound::Volume() {
    return static_cast<float>(std::clamp(Prefs::soundVolume.Get(), 0, 100)) / 100.0f;
}

void Sound::ApplyVolume() {
    if (audioSource) audioSource->SetGain(Volume());
    if (loopAudioSource) loopAudioSource->SetGain(Volume());
}

void Sound::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void Sound::Play(engine::AudioSource* source) {
    // UpdateSetting mutes just the two member sources, so for another source the switch is tested
    // here, when playback starts.
    if (source && IsEnabled()) source->Play();
}

void Sound::UpdateSetting() {
    bool mute = !IsEnabled();
    if (audioSource) audioSource->SetMute(mute);
    if (loopAudioSource) loopAudioSource->SetMute(mute);
}
