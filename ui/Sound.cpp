/*
 * Plays the game's effects through two sources, one for single shots and one for a looped effect.
 * The clips are made on the first play that needs them, through ClipsMade, and looked up by enum
 * value in Pick. The player's switch and volume live in the preferences: UpdateSetting turns the
 * one into a mute and ApplyVolume the other into a gain on both sources, so either has to run
 * after its preference changes.
 */
#include "ui/Sound.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progress/Prefs.h"

bool Sound::IsEnabled() {
    return Prefs::soundEnabled.Get();
}

void Sound::Awake() {
    // The first Sound stays the current one; a later one does not replace it.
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
    // Stored first, because UpdateSetting reads the preference. Saving it is left to the caller.
    Prefs::soundEnabled = enabled;
    UpdateSetting();
}

void Sound::TakeClips(Clips clips) {
    buttonClips = std::move(clips.buttons);
    otherClips = std::move(clips.others);
    matchVariants = std::move(clips.matches);
    // Cleared so that the clips are made once; ClipsMade does nothing from then on.
    clipsSource = nullptr;
}

void Sound::ClipsMade() {
    if (clipsSource) TakeClips(clipsSource());
}

std::shared_ptr<engine::AudioClip> Sound::Pick(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips, int index, const char* what) {
    // A bad index or an empty slot is logged and gives null, and the callers then play nothing.
    if (index < 0 || static_cast<size_t>(index) >= clips.size() || !clips[index]) {
        engine::Log::Error(std::string("Sound: no clip for ") + what + " " + std::to_string(index));
        return nullptr;
    }
    return clips[index];
}

void Sound::PlayButton(Button type) {
    if (!audioSource) return;
    ClipsMade();
    if (auto clip = Pick(buttonClips, static_cast<int>(type), "button sound")) {
        audioSource->PlayOneShot(clip);
    }
}

std::shared_ptr<engine::AudioClip> Sound::MatchVariant() {
    ClipsMade();
    const int n = static_cast<int>(matchVariants.size());
    if (n == 0) return nullptr;
    // Any variant but the last one heard.
    int pick = engine::Random::Range(0, n > 1 ? n - 1 : 1);
    // The draw covers one value fewer than there are variants, and stepping over the last one
    // fills the gap: with 4 variants and 1 heard last, draws 0, 1, 2 become 0, 2, 3.
    if (n > 1 && pick >= lastMatch_ && lastMatch_ >= 0) ++pick;
    lastMatch_ = pick;
    return matchVariants[static_cast<size_t>(pick)];
}

void Sound::Play(Others type, float volume) {
    if (!audioSource) return;
    std::shared_ptr<engine::AudioClip> clip = type == Others::Match ? MatchVariant() : nullptr;
    ClipsMade();
    // Reached by a match too when it has no variants, so it falls back to its plain clip.
    if (!clip) clip = Pick(otherClips, static_cast<int>(type), "effect");
    if (clip) audioSource->PlayOneShot(clip, std::clamp(volume, 0.0f, 1.0f));
}

void Sound::PlayLooping(Others type, float volume) {
    if (!loopAudioSource) return;
    ClipsMade();
    auto clip = Pick(otherClips, static_cast<int>(type), "effect");
    // Leaves before the source is touched, so a loop already playing goes on.
    if (!clip) return;
    // The looped effect is the only voice of its source, so its volume is the source's.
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
    // The gain is set apart from the volume PlayLooping gives its source, so neither overwrites
    // the other.
    if (audioSource) audioSource->SetGain(Volume());
    if (loopAudioSource) loopAudioSource->SetGain(Volume());
}

void Sound::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void Sound::Play(engine::AudioSource* source) {
    // A source passed in is not muted by UpdateSetting, so the switch is checked here, at the
    // start of the sound.
    if (source && IsEnabled()) source->Play();
}

void Sound::UpdateSetting() {
    bool mute = !IsEnabled();
    if (audioSource) audioSource->SetMute(mute);
    if (loopAudioSource) loopAudioSource->SetMute(mute);
}
