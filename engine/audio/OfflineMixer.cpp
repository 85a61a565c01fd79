/*
 * Keeps voices in a map and mixes them one output sample at a time. Play, SetVolume and FadeTo
 * only set up a voice's state; Render alone moves positions and ramps on and removes voices that
 * have ended.
 */
#include "engine/audio/OfflineMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

int OfflineMixer::Samples(float seconds) const {
    return static_cast<int>(std::lround(std::max(0.0f, seconds) * static_cast<float>(rate_)));
}

int OfflineMixer::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip || clip->empty()) return 0;
    if (clip->sampleRate() != rate_) {
        Log::Warning("audio: clip " + clip->name() + " is not made at the mixer's rate");
    }
    // Counting up before use makes the first voice 1, leaving 0 to mean that nothing was played.
    int id = ++next_;
    Voice v;
    v.clip = clip;
    v.loop = loop;
    v.ramp = GainRamp(std::clamp(volume, 0.0f, 1.0f));
    voices_[id] = std::move(v);
    return id;
}

void OfflineMixer::Stop(int voice) {
    FadeTo(voice, 0, STOP_SECONDS, true);
}

void OfflineMixer::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end() && !it->second.stopped) {
        it->second.ramp.MoveTo(volume, Samples(SMOOTH_SECONDS));
    }
}

void OfflineMixer::FadeTo(int voice, float volume, float seconds, bool stop) {
    auto it = voices_.find(voice);
    // Once stopped, a voice takes no new fade, so a later call cannot bring it back.
    if (it == voices_.end() || it->second.stopped) return;
    it->second.ramp.MoveTo(volume, Samples(seconds));
    it->second.stopped = stop;
}

bool OfflineMixer::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.stopped;
}

void OfflineMixer::StopAll() {
    // Stop only starts a fade and erases nothing, so the loop's iterator stays valid.
    for (auto& [id, v] : voices_) Stop(id);
}

void OfflineMixer::Render(int64_t samples) {
    for (int64_t n = 0; n < samples; ++n, ++now_) {
        int mix = 0;
        // While paused, silence is still written and the clock runs on, but positions and ramps
        // hold where they are.
        if (!paused_) {
            for (auto it = voices_.begin(); it != voices_.end();) {
                Voice& v = it->second;
                const std::vector<int16_t>& pcm = v.clip->pcm();
                // Clamping after each voice makes the order matter: 30000, 10000 and -10000 give
                // 32767, then 22767, not 30000.
                mix = std::clamp(mix + v.ramp.Next(pcm[v.position]), -32768, 32767);
                // The end is noted before the position wraps to 0, because afterwards it could not
                // be told from a start.
                bool ended = ++v.position >= pcm.size() && !v.loop;
                if (v.position >= pcm.size()) v.position = 0;
                // A stopped voice ends once its fade has reached silence.
                ended = ended || (v.stopped && !v.ramp.moving());
                it = ended ? voices_.erase(it) : std::next(it);
            }
        }
        out_.push_back(static_cast<int16_t>(mix));
    }
}

void OfflineMixer::RenderUntil(double seconds) {
    // The target is measured against the clock, not the output's size, so ClearOutput does not
    // shift it. At 44100 Hz, 0.5 seconds is sample 22050; with 20000 rendered, 2050 more follow.
    auto until = static_cast<int64_t>(std::llround(seconds * rate_));
    if (until > now_) Render(until - now_);
}

}  // namespace engine
