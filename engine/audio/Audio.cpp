#include "engine/audio/Audio.h"

#include <memory>

#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>();
    return backend;
}
}  // namespace

AudioBackend& Audio::Backend() {
    return *Current();
}

bool Audio::OpenDevice() {
    if (dynamic_cast<MixerBackend*>(Current().get())) return true;
    auto mixer = std::make_unique<MixerBackend>();
    if (!mixer->Open()) {
        Log::Info("audio: no sound device; sound stays silent");
        return false;
    }
    Current() = std::move(mixer);
    return true;
}

SilentBackend& Audio::UseSilent() {
    auto silent = std::make_unique<SilentBackend>();
    SilentBackend& ref = *silent;
    Current() = std::move(silent);
    return ref;
}

SilentBackend* Audio::Silent() {
    return dynamic_cast<SilentBackend*>(Current().get());
}

void Audio::Close() {
    if (!Silent()) UseSilent();
}

}  // namespace engine
