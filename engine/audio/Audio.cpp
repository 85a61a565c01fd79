/*
 * Owns the one sound backend in use and swaps it between silence, the SDL mixer and a caller's
 * own. A device can be opened at once or on a helper thread, which only prepares the mixer; the
 * swap itself happens in Poll or FinishOpening, on the calling thread. Swaps through Adopt carry
 * voices over, while UseSilent drops them.
 */
#include "engine/audio/Audio.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <SDL.h>

#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/core/Resets.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& Current() {
    // Starts as the silent backend, so callers need no null check.
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>(Audio::RATE);
    return backend;
}

// A fresh start is silent, as a headless run is.
const Resets::Entry audioReset{[] { Audio::UseSilent(); }};
}  // namespace

AudioBackend& Audio::Backend() {
    return *Current();
}

namespace {
// The device opened by the helper thread, handed over when the thread is done.
struct PendingOpen {
    // Joinable from the start of an open until its result is collected. It must be joined before
    // the program exits, since destroying a joinable std::thread terminates the process.
    std::thread thread;
    std::unique_ptr<MixerBackend> mixer;
    std::atomic<bool> done{false};
};
PendingOpen& Pending() {
    static PendingOpen p;
    return p;
}

void Adopt(std::unique_ptr<AudioBackend> next) {
    // Must come before the assignment, which destroys the old backend.
    AudioSource::MoveVoices(*Current(), *next);
    Current() = std::move(next);
}
}  // namespace

bool Audio::Heard() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({
        var sdl = Module['SDL2'];
        return sdl && sdl.audioContext && sdl.audioContext.state === 'running' ? 1 : 0;
    }) != 0;
#else
    return true;
#endif
}

void Audio::OpenDeviceAsync() {
    // Without threads (a web page) the device opens here; it is quick there.
    if (!Threads::Available()) {
        OpenDevice();
        return;
    }
    PendingOpen& p = Pending();
    // Does nothing while an earlier open is uncollected or the mixer is already in use.
    if (p.thread.joinable() || dynamic_cast<MixerBackend*>(Current().get())) return;
    p.done = false;
    try {
        p.thread = std::thread([&p] {
            auto mixer = std::make_unique<MixerBackend>();
            if (mixer->Open(RATE)) {
                // Set only on success, so a null mixer after the join means that no device opened.
                p.mixer = std::move(mixer);
            } else {
                Log::Info("audio: no sound device; sound stays silent");
            }
            // SDL keeps per-thread state (its error text) that only its own threads free.
            SDL_TLSCleanup();
            // Set last, so the join in Poll has next to nothing left to wait for.
            p.done = true;
        });
    } catch (const std::system_error&) {
        OpenDevice();  // no threads here (a browser without them): open at once
    }
}

bool Audio::Poll() {
    PendingOpen& p = Pending();
    if (!p.thread.joinable() || !p.done) return false;
    p.thread.join();
    // The thread is already joined, so a failed open is reported once and a new one may be
    // started.
    if (!p.mixer) return false;
    Adopt(std::move(p.mixer));
    return true;
}

void Audio::FinishOpening() {
    PendingOpen& p = Pending();
    if (!p.thread.joinable()) return;
    p.thread.join();
    if (p.mixer) Adopt(std::move(p.mixer));
}

bool Audio::OpenDevice() {
    if (dynamic_cast<MixerBackend*>(Current().get())) return true;
    auto mixer = std::make_unique<MixerBackend>();
    if (!mixer->Open(RATE)) {
        Log::Info("audio: no sound device; sound stays silent");
        return false;
    }
    Adopt(std::move(mixer));
    return true;
}

int Audio::SampleRate() {
    return Current()->SampleRate();
}

AudioBackend& Audio::Use(std::unique_ptr<AudioBackend> backend) {
    // Collects a pending open first; otherwise a later Poll would replace the caller's backend
    // with the mixer.
    FinishOpening();
    AudioBackend& ref = *backend;
    Adopt(std::move(backend));
    return ref;
}

SilentBackend& Audio::UseSilent() {
    FinishOpening();
    auto silent = std::make_unique<SilentBackend>(Audio::RATE);
    SilentBackend& ref = *silent;
    // Replaces the backend without Adopt, so no voice is moved over.
    Current() = std::move(silent);
    return ref;
}

SilentBackend* Audio::Silent() {
    return dynamic_cast<SilentBackend*>(Current().get());
}

void Audio::Close() {
    // When already silent, the present backend and its records are kept.
    if (!Silent()) UseSilent();
}

}  // namespace engine
