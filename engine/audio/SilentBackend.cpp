/*
 * Stands in for sound output by bookkeeping alone. Two stores work side by side: voices_ holds the
 * present state of a voice and answers what is playing and how loud, while records_ is a log that
 * PlayCount and LastPlayVolume search. Stop, SetVolume and FadeTo pass over a voice that is
 * unknown or no longer playing, leaving no event for it.
 */
#include "engine/audio/SilentBackend.h"

#include <utility>

#include "engine/core/Time.h"

namespace engine {

int SilentBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    // Ids count up from 1, so the 0 returned for a null clip stands apart from them.
    if (!clip) return 0;
    int id = ++next_;
    voices_[id] = {clip->name(), volume, loop, Time::unscaledTime, clip->length()};
    Add({Kind::Play, id, clip->name(), volume, loop, Time::unscaledTime, 0, false});
    // Finished voices are forgotten so a long run stays small.
    for (auto it = voices_.begin(); it != voices_.end();) {
        // The new voice is exempt, so the id about to be returned stays known even when its clip
        // has zero length.
        it = (it->first != id && !IsPlaying(it->first)) ? voices_.erase(it) : std::next(it);
    }
    return id;
}

void SilentBackend::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !IsPlaying(voice)) return;
    it->second.stopped = true;
    Add({Kind::Stop, voice, it->second.clip, it->second.volume, it->second.loop,
                        Time::unscaledTime, 0, false});
}

void SilentBackend::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !IsPlaying(voice) || it->second.volume == volume) return;
    it->second.volume = volume;
    Add(
        {Kind::Volume, voice, it->second.clip, volume, it->second.loop, Time::unscaledTime, 0, false});
}

void SilentBackend::FadeTo(int voice, float volume, float seconds, bool stop) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !IsPlaying(voice)) return;
    it->second.volume = volume;
    // With stop true the voice ends now, not after seconds have run, so later calls on it do
    // nothing; the fade's length is kept only in the record.
    it->second.stopped = stop;
    Add({Kind::Fade, voice, it->second.clip, volume, it->second.loop,
                        Time::unscaledTime, seconds, stop});
}

void SilentBackend::Add(Record record) {
    if (records_.size() >= RECORD_LIMIT) {
        // At 8192 events the oldest 4096 go and the new one makes 4097, so the remaining elements
        // are shifted once in 4096 additions, not at each one.
        records_.erase(records_.begin(), records_.begin() + RECORD_LIMIT / 2);
    }
    records_.push_back(std::move(record));
}

bool SilentBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped) return false;
    if (it->second.loop) return true;
    return Time::unscaledTime - it->second.start < it->second.length;
}

void SilentBackend::StopAll() {
    for (auto& [id, v] : voices_) Stop(id);
}

int SilentBackend::PlayCount(const std::string& clip) const {
    int n = 0;
    for (auto& r : records_) {
        if (r.kind == Kind::Play && r.clip == clip) ++n;
    }
    return n;
}

float SilentBackend::LastPlayVolume(const std::string& clip) const {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->kind == Kind::Play && it->clip == clip) return it->volume;
    }
    return -1;
}

float SilentBackend::VoiceVolume(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

bool SilentBackend::IsClipPlaying(const std::string& clip) const {
    for (auto& [id, v] : voices_) {
        if (v.clip == clip && IsPlaying(id)) return true;
    }
    return false;
}

}  // namespace engine
