#pragma once

// The game's own pictures drawn by code, added to the engine's sprite library: the music and
// sound switches in their on and off states, the share symbol, and the small gold ornaments of
// the title screen and the dialogs ("music_on", "music_off", "sound_on", "sound_off", "share",
// "ornament_diamond", "ornament_cross", "ribbon_tail_left", "ribbon_tail_right").
class GameSprites {
  public:
    // Registers every picture (once; later calls do nothing).
    static void RegisterAll();
};
