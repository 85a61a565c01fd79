#pragma once

// The verse screen ("SelectLevel"): the verses of the current chapter as a grid of buttons,
// solved, current or locked, with the book and chapter as the title.
class SelectLevel {
  public:
    // Builds the scene's objects.
    static void Build();
};
