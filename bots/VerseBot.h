#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/headless/HeadlessDriver.h"

// Plays one verse of the play scene headless, as a finger would: it sets the game state to a
// level, loads "MainEx", and for every word on the wheel presses on the slot of its first letter
// and drags across the slots of the others (a few frames per letter) before lifting the finger.
// When the play controller leaves for the verse preview it prints one line (the verse's name,
// words found, extra words, hints, frames) and succeeds.
class VerseBot {
  public:
    // Frames the bot waits for a verse to finish before it gives up (10 minutes of play).
    static constexpr long MAX_FRAMES = 36000;
    // Frames the finger takes from one letter to the next.
    static constexpr int FRAMES_PER_LETTER = 3;

    // Plays the level "W:S:L" in the mode "classic", "chapter", "book" or "bible" and writes
    // the result line to out. Returns 0 when the verse was finished, 1 when it was not within
    // MAX_FRAMES, 2 for a bad level or mode or a scene that cannot be loaded.
    // With words above 0 the bot stops once it has found that many words in this run and the
    // verse is not done, and returns 0 as a player closing the window would leave; the verse
    // stays in progress. A verse taken up from an earlier run is announced first ("resumed
    // W:S:L with N words found"), and its finished line counts every word of the verse.
    static int Run(const std::string& level, const std::string& mode, std::ostream& out,
                   int words = 0);

    // Drags across the given world points as a finger would and lifts it at the last one.
    static void Drag(engine::HeadlessDriver& driver, const std::vector<engine::Vec2>& slots,
                     int framesPerLetter = FRAMES_PER_LETTER);
    // The slots (world points) spelling the word on the wheel as it stands; empty when the
    // wheel does not hold the word's letters.
    static std::vector<engine::Vec2> SlotsFor(const std::string& word);
    // True when the wheel shows the current word and waits for it.
    static bool WheelReady();
};
