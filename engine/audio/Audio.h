#pragma once

#include <memory>

namespace engine {

class AudioBackend;
class SilentBackend;

// The sound output of the process. Until a device is opened (and always in headless runs and
// tests) it is the silent backend, which records what was played. OpenDevice switches to
// SDL2_mixer when a device can be opened, and stays silent, with a log line, when not.
// The window pauses every voice while the application is paused.
class Audio {
  public:
    // The rate the device is opened at, and so the rate every clip is made at.
    static constexpr int RATE = 44100;
    // The backend in use (never null).
    static AudioBackend& Backend();
    // Tries to open the sound device; true when sound now goes to it.
    static bool OpenDevice();
    // Starts opening the sound device on a helper thread and returns at once, so a slow or
    // failing device costs the caller nothing; Poll switches to it when it is open.
    static void OpenDeviceAsync();
    // Main thread, once a frame: when the helper thread has opened the device, sound goes to it
    // from now on (a looping clip that plays, the music, carries on there). True when it switched.
    static bool Poll();
    // Waits for an open in progress and takes its result (the window calls it when it closes).
    static void FinishOpening();
    // The rate of the output in use (the device's when it is open): clips made at it play
    // without a conversion.
    static int SampleRate();
    // True when sound started now reaches the player: on a web page only once the browser has
    // let the page's audio run (after the player's first touch or key); elsewhere always.
    static bool Heard();
    // Switches to a backend of the caller's (the offline mixer of the sound renderer), moving
    // the playing music over, and returns it.
    static AudioBackend& Use(std::unique_ptr<AudioBackend> backend);
    // Switches to a fresh silent backend (forgetting every voice and record) and returns it.
    static SilentBackend& UseSilent();
    // The silent backend when it is the one in use, or null.
    static SilentBackend* Silent();
    // Closes the device, if open, and goes back to silence.
    static void Close();
};

}  // namespace engine
