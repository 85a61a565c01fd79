#pragma once

#include <memory>
#include <vector>

#include "ui/Music.h"
#include "ui/Sound.h"

namespace engine {
class AudioClip;
}

// The game's own sounds, composed and synthesised in code: a soft button click, a bright
// two-note chime for a matched word, a short rising jingle for a finished verse, and four gentle
// looping tracks (slow arpeggiated chord progressions in different keys, tempos and voices) for
// the menus and the play screen. Each clip is synthesised the first time it is asked for and
// kept for the run; the music tracks are made ahead on a helper thread (PrepareMusic).
class SoundBank {
  public:
    // Samples per second of every clip (mono).
    static constexpr int SAMPLE_RATE = 22050;

    // The clip of a music track (null for None); waits for the helper thread when it is still
    // making that track.
    static std::shared_ptr<engine::AudioClip> MusicClip(Music::Type type);
    // Starts a helper thread that synthesises every track not made yet, the menu track first,
    // so no frame pays for it (once; the game calls it at start-up).
    static void PrepareMusic();
    // The clip of a button sound.
    static std::shared_ptr<engine::AudioClip> ButtonClip(Sound::Button type);
    // The clip of another effect.
    static std::shared_ptr<engine::AudioClip> OtherClip(Sound::Others type);

    // The button clips indexed by Sound::Button.
    static std::vector<std::shared_ptr<engine::AudioClip>> ButtonClips();
    // The effect clips indexed by Sound::Others.
    static std::vector<std::shared_ptr<engine::AudioClip>> OtherClips();

    // The samples of a track, from -1 to 1 (the synthesis behind MusicClip).
    static std::vector<float> RenderMusic(Music::Type type);
    // The samples of the click.
    static std::vector<float> RenderClick();
    // The samples of the match chime.
    static std::vector<float> RenderMatch();
    // The samples of the win jingle.
    static std::vector<float> RenderWin();
    // A soft low "no" for a word that is not one: two falling muted notes.
    static std::vector<float> RenderWrong();
    // The chime of an extra word: three quick rising bells.
    static std::vector<float> RenderExtra();
    // The tick of the n-th letter joined on the wheel (0-based), a step higher each letter.
    static std::vector<float> RenderTick(int n);
};
