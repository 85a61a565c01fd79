#pragma once

namespace engine {

class AudioBackend;
class SilentBackend;

// The sound output of the process. Until a device is opened (and always in headless runs and
// tests) it is the silent backend, which records what was played. OpenDevice switches to
// SDL2_mixer when a device can be opened, and stays silent, with a log line, when not.
// The window pauses every voice while the application is paused.
class Audio {
  public:
    // The backend in use (never null).
    static AudioBackend& Backend();
    // Tries to open the sound device; true when sound now goes to it.
    static bool OpenDevice();
    // Switches to a fresh silent backend (forgetting every voice and record) and returns it.
    static SilentBackend& UseSilent();
    // The silent backend when it is the one in use, or null.
    static SilentBackend* Silent();
    // Closes the device, if open, and goes back to silence.
    static void Close();
};

}  // namespace engine
