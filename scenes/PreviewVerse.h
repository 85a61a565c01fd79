#pragma once

// The verse preview ("PreviewVerse"): the finished verse in full on a card, with its reference,
// the previous and next buttons and the menu button.
class PreviewVerse {
  public:
    // Builds the scene's objects.
    static void Build();
};
