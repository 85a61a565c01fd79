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
    int n = seen.fetch_add(1);
    if (n > LOGGED) return;
    if (n == LOGGED) {
        Log::Info("audio: further ALSA messages are not logged");
        return;
    }
    char text[512];
    va_list args;
    va_start(args, fmt);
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

bool MixerBackend::Open() {
    if (open_) return true;
    RouteAudioLibraryMessages();
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("audio: no audio system: ") + SDL_GetError());
            return false;
        }
        ownsAudio_ = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("audio: no audio device: ") + Mix_GetError());
        if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudio_ = false;
        return false;
    }
    Mix_QuerySpec(&freq_, &format_, &channels_);
    Mix_AllocateChannels(CHANNELS);
    open_ = true;
    Log::Info("audio: device open at " + std::to_string(freq_) + " Hz, " +
              std::to_string(channels_) + " channels");
    return true;
}

Mix_Chunk* MixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end() && it->second.clip == clip) return it->second.chunk;
    if (it != chunks_.end()) {
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Converted c;
    c.clip = clip;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate(), format_,
                          static_cast<Uint8>(channels_), freq_) < 0) {
        Log::Error(std::string("audio: cannot convert clip ") + clip->name() + ": " +
                   SDL_GetError());
        return nullptr;
    }
    size_t inBytes = clip->samples().size() * sizeof(float);
    cvt.len = static_cast<int>(inBytes);
    c.bytes.resize(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(c.bytes.data(), clip->samples().data(), inBytes);
    cvt.buf = c.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error(std::string("audio: cannot convert clip ") + clip->name());
        return nullptr;
    }
    // The conversion's room (len_mult times the clip: several times what it needs) is given
    // back; a music track would otherwise keep megabytes it never uses.
    c.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    c.bytes.shrink_to_fit();
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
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
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= CHANNELS) return 0;  // every channel busy: the sound is dropped
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    ++plays_[ch];
    return (plays_[ch] << 8) | (ch + 1);
}

int MixerBackend::Channel(int voice) const {
    int ch = (voice & 0xff) - 1;
    if (ch < 0 || ch >= CHANNELS || plays_[ch] != (voice >> 8)) return -1;
    return ch;
}

void MixerBackend::Stop(int voice) {
    int ch = Channel(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void MixerBackend::SetVolume(int voice, float volume) {
    int ch = Channel(voice);
    if (ch >= 0) {
        Mix_Volume(ch,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

bool MixerBackend::IsPlaying(int voice) const {
    int ch = Channel(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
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
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace engine
