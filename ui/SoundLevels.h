#pragma once

// The mix, in one table: the peak level every sound is made at (full scale is 1), as it plays
// at the player's default volumes (100%). The music sits low enough that any one effect over
// any track stays under full scale (music + loudest effect < 1), and the short sounds a player
// makes all the time (the letter ticks, the button click) are loud enough to sit above the
// music. The calls that play an effect pass 1 and leave the level to this table.
class SoundLevels {
  public:
    // Every music track's peak.
    static constexpr float MUSIC = 0.30f;
    // The button click.
    static constexpr float CLICK = 0.40f;
    // The chime of a found word.
    static constexpr float MATCH = 0.52f;
    // The jingle of a finished verse.
    static constexpr float WIN = 0.60f;
    // The "no" of a word that is not one.
    static constexpr float WRONG = 0.42f;
    // The chime of an extra word.
    static constexpr float EXTRA = 0.48f;
    // The tick of a letter joined on the wheel.
    static constexpr float TICK = 0.40f;
};
