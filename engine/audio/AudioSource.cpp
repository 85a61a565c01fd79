/*
 * Drives one main voice and a list of one-shot voices through the current backend, holding only
 * their numbers. Each level comes from Effective, so a change of volume, gain or mute ends in
 * SetVolume, which sends new levels to the voices still held. Awake enters the source in a shared
 * list that MoveVoices walks when the backend changes, and destruction takes it out again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {
// Every source that is awake, so a change of backend reaches their voices.
std::vector<AudioSource*>& Live() {
    static std::vector<AudioSource*> live;
    return live;
}
}  // namespace

void AudioSource::MoveVoices(AudioBackend& from, AudioBackend& to) {
    for (AudioSource* s : Live()) {
        // A voice number means something only to the backend that gave it, so a main voice that is
        // not moved is reset to 0.
        bool keep = s->main_ && s->loop_ && s->clip && from.IsPlaying(s->main_);
        s->main_ = keep ? to.Play(s->clip, 0, true) : 0;
        if (s->main_) to.FadeTo(s->main_, s->Effective(1), MOVE_FADE_SECONDS, false);
        s->shots_.clear();
    }
}

float AudioSource::Effective(float scale) const {
    // Volume 0.5, gain 0.8 and scale 1 give 0.4; a product above 1 is held at 1. Muting only sends
    // level 0, so a voice keeps its place in the clip.
    return mute_ ? 0.0f : std::clamp(volume_ * gain_ * scale, 0.0f, 1.0f);
}

void AudioSource::Prune() {
    AudioBackend& b = Audio::Backend();
    std::erase_if(shots_, [&](const auto& s) { return !b.IsPlaying(s.first); });
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    AudioBackend& b = Audio::Backend();
    if (main_) b.SetVolume(main_, Effective(1));
    Prune();
    for (auto& [voice, scale] : shots_) b.SetVolume(voice, Effective(scale));
}

void AudioSource::SetGain(float g) {
    g = std::clamp(g, 0.0f, 1.0f);
    // Setting the same gain again must not reach SetVolume, whose short ramp would replace a
    // fade-in still under way.
    if (g == gain_) return;
    gain_ = g;
    SetVolume(volume_);
}

void AudioSource::SetMute(bool m) {
    if (mute_ == m) return;
    mute_ = m;
    SetVolume(volume_);
}

void AudioSource::Play() {
    if (!clip) return;
    AudioBackend& b = Audio::Backend();
    if (main_) b.Stop(main_);
    main_ = b.Play(clip, Effective(1), loop_);
}

void AudioSource::Play(float fadeIn) {
    if (!clip) return;
    AudioBackend& b = Audio::Backend();
    if (main_) b.Stop(main_);
    main_ = b.Play(clip, 0, loop_);
    if (main_) b.FadeTo(main_, Effective(1), fadeIn, false);
}

void AudioSource::FadeOut(float seconds) {
    if (main_) Audio::Backend().FadeTo(main_, 0, seconds, true);
    // The fading voice is forgotten here, so isPlaying turns false at once and later volume
    // changes pass it by.
    main_ = 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    // Dropping ended voices before each new one keeps the list from growing with every shot.
    Prune();
    int v = Audio::Backend().Play(oneShot, Effective(volumeScale), false);
    if (v) shots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
    AudioBackend& b = Audio::Backend();
    if (main_) b.Stop(main_);
    main_ = 0;
    for (auto& [voice, scale] : shots_) b.Stop(voice);
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    return main_ && Audio::Backend().IsPlaying(main_);
}

AudioSource::~AudioSource() {
    std::erase(Live(), this);
}

void AudioSource::Awake() {
    Live().push_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    std::erase(Live(), this);
    Stop();
}

}  // namespace engine
