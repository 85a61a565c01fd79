#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Music.h"
#include "ui/Sound.h"

namespace engine {
class AudioClip;
}

// The game's own sounds, composed and synthesised in code at the rate the mixer plays (so no
// clip is ever resampled): a soft button click, bright two-note chimes for a matched word (a few
// variants), a short rising jingle for a finished verse, and four gentle looping tracks for the
// menus and the play screen. Each track is a 16-bar form (an eight-bar verse, a four-bar
// bridge with rests and a tune of its own, and a four-bar return that leads back), heard twice
// per loop with each pass varied from a seed (arpeggio inversions, top-line and bass variants);
// a track made again later gets a new seed. Effects are made the first time they are asked for
// and kept for the run; a track is kept only while someone holds it (the music playing, or a
// track prepared ahead on a helper thread), so at most the playing and the next track are in
// memory.
class SoundBank {
  public:
    // Bars of a track's form, and passes of the form in one loop.
    static constexpr int FORM_BARS = 16;
    static constexpr int PASSES = 2;
    // Variants of the match chime.
    static constexpr int MATCH_VARIANTS = 4;

    // The rate clips are made at: the rate of the sound output in use (the device's once open).
    static int Rate();
    // Makes the seeds of the tracks made from now on follow from this one (the sound renderer
    // renders the same music every time); by default they differ from run to run.
    static void SeedVariations(uint32_t seed);

    // The clip of a music track (null for None): the one prepared ahead (waiting for the helper
    // thread if it is still making it), the one still held by whoever plays it, or a new one.
    static std::shared_ptr<engine::AudioClip> MusicClip(Music::Type type);
    // Starts making a track on a helper thread, so no frame pays for it when it is asked for
    // (nothing when it is made or being made already, or without threads).
    static void Prepare(Music::Type type);
    // Prepares the menu track, which the first scene asks for (the game calls it at start-up).
    static void PrepareMusic();
    // The clip of a button sound. Each effect is made once, at its first asking, at `rate`
    // (0: Rate()); any thread may ask.
    static std::shared_ptr<engine::AudioClip> ButtonClip(Sound::Button type, int rate = 0);
    // The clip of another effect.
    static std::shared_ptr<engine::AudioClip> OtherClip(Sound::Others type, int rate = 0);
    // The clip of a variant of the match chime (0 to MATCH_VARIANTS - 1).
    static std::shared_ptr<engine::AudioClip> MatchClip(int variant, int rate = 0);

    // The button clips indexed by Sound::Button.
    static std::vector<std::shared_ptr<engine::AudioClip>> ButtonClips(int rate = 0);
    // The effect clips indexed by Sound::Others.
    static std::vector<std::shared_ptr<engine::AudioClip>> OtherClips(int rate = 0);
    // The variants of the match chime.
    static std::vector<std::shared_ptr<engine::AudioClip>> MatchClips(int rate = 0);
    // Gives the sound component its effects, made on a helper thread (the first scene's
    // start-up does not wait for them); the component takes them at its first effect (without
    // threads they are made here).
    static void PrepareEffects(Sound& sound);

    // The samples of a track at a rate, from -1 to 1, its passes varied from the seed.
    static std::vector<float> RenderMusic(Music::Type type, uint32_t seed, int rate);
    // The length in seconds of one pass of a track's form (0 for None).
    static float PassSeconds(Music::Type type);
    // The samples of a track's whole loop at a rate (0 for None).
    static size_t LoopSamples(Music::Type type, int rate);
    // The samples of the click.
    static std::vector<float> RenderClick(int rate);
    // The samples of a variant of the match chime (the first is the plain one).
    static std::vector<float> RenderMatch(int rate, int variant = 0);
    // The samples of the win jingle.
    static std::vector<float> RenderWin(int rate);
    // A soft low "no" for a word that is not one: two falling muted notes.
    static std::vector<float> RenderWrong(int rate);
    // The chime of an extra word: three quick rising bells.
    static std::vector<float> RenderExtra(int rate);
    // The tick of the n-th letter joined on the wheel (0-based), a step higher each letter.
    static std::vector<float> RenderTick(int n, int rate);
};
