#pragma once

// The title screen ("Home"): the game's name over a letter-wheel emblem and a verse, the play
// button (to the mode selection), the music and sound switches and the social button, with the
// dialog layer on top.
class Home {
  public:
    // Builds the scene's objects (the engine calls it when "Home" loads).
    static void Build();
};
