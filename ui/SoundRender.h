#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/Music.h"

class Sound;

// Renders the game's sounds as a player hears them: the real Music and Sound players, at the
// player's stored volumes, drive the offline mixer (the same per-voice levels and saturating
// sum as the device's mixer) while the engine steps frames, and what comes out is written as
// mono 16-bit WAV files named after the sound. `velmora --render-sounds DIR` calls Run; the
// audio tests and a person listening use the files.
class SoundRender {
  public:
    // One rendered sound: its file name (without .wav), samples and rate.
    struct Piece {
        std::string name;
        std::vector<int16_t> samples;
        int rate = 0;
    };

    // Every effect alone; every track from its first sample for two passes of its loop (the
    // first second fading in); one switch from the menu track to a game track; the music switched off.
    static std::vector<std::string> Names();
    // Renders one sound by its name (an empty piece for an unknown name).
    static Piece Render(const std::string& name);
    // Renders every sound into a folder (made when missing), one line per file on out; false
    // (after a message on out) when a file cannot be written.
    static bool Run(const std::filesystem::path& dir, std::ostream& out);

    // An effect played by the Sound player over what the call before it started, rendered for
    // seconds (tests play effects over a track, or one after another).
    static Piece RenderPlay(const std::function<void(Music&, Sound&)>& play, float seconds,
                            const std::function<void(Music&, Sound&)>& before = {},
                            float beforeSeconds = 0);

    // The seconds before the switch in the switching file.
    static constexpr float SWITCH_AFTER = 4.0f;
};
