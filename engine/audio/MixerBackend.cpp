#include "engine/audio/MixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#if defined(ENGINE_HAVE_ALSA)
#include <alsa/asoundlib.h>
#endif

#include "engine/core/Log.h"

namespace engine {

namespace {

#if defined(ENGINE_HAVE_ALSA)
// ALSA prints its own diagnostics to standard error (a dozen lines when there is no sound
// card, more as it probes devices); the first few go to our log as info lines, so a player's
// terminal shows only our one warning and the log file is not flooded.
void AlsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    constexpr int LOGGED = 10;
    static std::atomic<int> seen{0};
    // fetch_add returns the count before this message, so 0 to 9 are logged, 10 gives the closing
    // notice and later ones are dropped. The counter is atomic so that calls from different
    // threads each get their own number.
    int n = seen.fetch_add(1);
    if (n > LOGGED) return;
    if (n == LOGGED) {
        Log::Info("audio: further ALSA messages are not logged");
        return;
    }
    char text[512];
    va_list args;
    va_start(args, fmt);
    // Longer messages are cut to fit the buffer, with its terminating zero.
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    std::string entry = std::string("audio: ALSA ") + (file ? file : "?") + ":" +
                        std::to_string(line) + " (" + (function ? function : "?") + ") " + text;
    if (err != 0) entry += std::string(": ") + snd_strerror(err);
    Log::Info(entry);
}
#endif

// Sends the audio library's own messages to the log; once, before the device is first opened.
void RouteAudioLibraryMessages() {
#if defined(ENGINE_HAVE_ALSA)
    static const bool routed = [] {
        snd_lib_error_set_handler(&AlsaToLog);
        return true;
    }();
    (void)routed;
#endif
}

}  // namespace

// The order matters: channels stop before the chunks they read are freed, and chunks go before the
// mixer closes. The audio subsystem is shut down only if Open started it.
MixerBackend::~MixerBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [k, c] : chunks_) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
    }
    chunks_.clear();
    Mix_CloseAudio();
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::Open(int rate) {
    if (open_) return true;
    RouteAudioLibraryMessages();
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("audio: no audio system: ") + SDL_GetError());
            return false;
        }
        ownsAudio_ = true;
    }
    // Exactly this format, rate and one channel: SDL adapts the finished mix to the device, so
    // the clips (made at this rate) are never resampled one by one.
    if (Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("audio: no audio device: ") + Mix_GetError());
        if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudio_ = false;
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&freq_, &format, &channels);
    if (format != AUDIO_S16SYS || channels != 1) {
        Log::Warning("audio: the mixer opened in another format; sound stays silent");
        Mix_CloseAudio();
        if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudio_ = false;
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    open_ = true;
    Log::Info("audio: mixer open at " + std::to_string(freq_) + " Hz, mono 16-bit");
    return true;
}

void MixerBackend::ApplyGain(int channel, void* stream, int len, void* self) {
    auto* mixer = static_cast<MixerBackend*>(self);
    if (channel < 0 || channel >= CHANNELS) return;
    std::lock_guard lock(mixer->mutex_);
    mixer->slots_[static_cast<size_t>(channel)].ramp.Apply(static_cast<int16_t*>(stream),
                                                           len / 2);
}

int MixerBackend::Samples(float seconds) const {
    return static_cast<int>(std::lround(std::max(0.0f, seconds) * static_cast<float>(freq_)));
}

void MixerBackend::ForgetUnusedChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool used = it->second.clip.use_count() > 1;
        for (int ch = 0; ch < CHANNELS && !used; ++ch) {
            used = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk;
        }
        if (used) {
            ++it;
            continue;
        }
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        it = chunks_.erase(it);
    }
}

Mix_Chunk* MixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end() && it->second.clip == clip) return it->second.chunk;
    // Clips nobody holds any more (a track made again with new variations) are let go.
    ForgetUnusedChunks();
    it = chunks_.find(clip.get());
    if (it != chunks_.end()) {
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Converted c;
    c.clip = clip;
    const auto* pcm = reinterpret_cast<const Uint8*>(clip->pcm().data());
    const size_t bytes = clip->pcm().size() * sizeof(int16_t);
    if (clip->sampleRate() == freq_) {
        // The mixer reads the clip's own samples (it copies them before applying effects).
        c.chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(pcm), static_cast<Uint32>(bytes));
    } else {
        Log::Warning("audio: clip " + clip->name() + " is made at " +
                     std::to_string(clip->sampleRate()) + " Hz, not the mixer's " +
                     std::to_string(freq_) + " Hz; it is resampled");
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate(), AUDIO_S16SYS, 1,
                              freq_) < 0) {
            Log::Error(std::string("audio: cannot convert clip ") + clip->name() + ": " +
                       SDL_GetError());
            return nullptr;
        }
        cvt.len = static_cast<int>(bytes);
        c.bytes.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(c.bytes.data(), pcm, bytes);
        cvt.buf = c.bytes.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            Log::Error(std::string("audio: cannot convert clip ") + clip->name());
            return nullptr;
        }
        // The conversion's room (len_mult times the clip) is given back.
        c.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        c.bytes.shrink_to_fit();
        c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    }
    if (!c.chunk) {
        Log::Error(std::string("audio: cannot load clip ") + clip->name() + ": " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = c.chunk;
    chunks_[clip.get()] = std::move(c);
    return chunk;
}

int MixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!open_ || !clip || clip->empty()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int ch = 0;
    while (ch < CHANNELS && Mix_Playing(ch)) ++ch;
    if (ch == CHANNELS) return 0;  // every channel busy: the sound is dropped
    {
        std::lock_guard lock(mutex_);
        slots_[static_cast<size_t>(ch)] = Slot{GainRamp(std::clamp(volume, 0.0f, 1.0f)), false};
    }
    // The channel is idle, so its level is in place before its first sample is mixed; the
    // mixer removes the effect when the channel ends or is halted.
    Mix_Volume(ch, MIX_MAX_VOLUME);
    if (Mix_RegisterEffect(ch, &MixerBackend::ApplyGain, nullptr, this) == 0) {
        Log::Error(std::string("audio: cannot set the level of a voice: ") + Mix_GetError());
        return 0;
    }
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) != ch) {
        Mix_UnregisterAllEffects(ch);
        return 0;
    }
    ++plays_[static_cast<size_t>(ch)];
    return (plays_[static_cast<size_t>(ch)] << 8) | (ch + 1);
}

int MixerBackend::Channel(int voice) const {
    int ch = (voice & 0xff) - 1;
    if (ch < 0 || ch >= CHANNELS || plays_[static_cast<size_t>(ch)] != (voice >> 8)) return -1;
    return ch;
}

void MixerBackend::Stop(int voice) {
    FadeTo(voice, 0, STOP_SECONDS, true);
}

void MixerBackend::SetVolume(int voice, float volume) {
    int ch = Channel(voice);
    if (ch < 0) return;
    std::lock_guard lock(mutex_);
    Slot& slot = slots_[static_cast<size_t>(ch)];
    if (!slot.stopped) slot.ramp.MoveTo(volume, Samples(SMOOTH_SECONDS));
}

void MixerBackend::FadeTo(int voice, float volume, float seconds, bool stop) {
    int ch = Channel(voice);
    if (ch < 0) return;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = slots_[static_cast<size_t>(ch)];
        if (slot.stopped) return;
        slot.ramp.MoveTo(volume, Samples(seconds));
        slot.stopped = stop;
    }
    // The channel ends a little after its level has reached silence.
    if (stop) Mix_ExpireChannel(ch, static_cast<int>(std::lround(seconds * 1000)) + 60);
}

bool MixerBackend::IsPlaying(int voice) const {
    int ch = Channel(voice);
    if (ch < 0 || Mix_Playing(ch) == 0) return false;
    std::lock_guard lock(mutex_);
    return !slots_[static_cast<size_t>(ch)].stopped;
}

void MixerBackend::PauseAll(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void MixerBackend::StopAll() {
    // Channel -1 means all channels. The play counts stay, so old voice numbers remain distinct
    // from later ones.
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace engine
