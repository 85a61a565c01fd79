#pragma once

// The two sounds every menu uses: the default button click and the start of a piece of play
// music chosen at random among Main_0, Main_1 and Main_2 (never the one heard before). Both do nothing while the sound or
// music player of the run does not exist.
class MenuAudio {
  public:
    // Plays the default button sound.
    static void PlayButton();
    // Starts a piece of play music picked at random among the game tracks but the last one.
    static void PlayGameMusic();
};
