#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resets.h"
#include "progress/ModeType.h"

class GameLevel;
class VerseSession;

// The verse on the play screen kept as it stands, so that quitting in the middle of a verse (the
// window closed, Quit in the pause dialog, the process ended) loses nothing. After every found
// word and every hint the verse in play's own state (VerseSession::Save; no widget is read) is
// stored under the level's key in the preference store: the
// batches as they were formed, the batches and words drawn so far (the last of each is the batch
// on screen and the word on offer), the rows of the batch found and the letters hints revealed.
// Entering the level again takes it up: the found rows show filled, the hinted letters sit in
// their cells and play goes on with the next word. In a random mode the level in progress is
// also remembered for the mode, so the next verse of that mode's scope is that one. A stored
// state that does not fit the level (another pack, a hand-edited value) is dropped with a log
// line and the verse starts fresh. Finishing the verse forgets it.
class VerseInProgress {
  public:
    // What is kept of a verse.
    struct State {
        int32_t world = 0;
        int32_t subWorld = 0;
        int32_t level = 0;
        // The level's hidden words as the pack gives them ("a|b|c"), to recognise the level.
        std::string words;
        std::vector<std::vector<std::string>> batches;
        std::vector<int> usedBatches;
        std::vector<int> usedWords;
        // Rows of the batch on screen that are found, and (row, letters) revealed by hints.
        std::vector<int> found;
        std::vector<std::pair<int, int>> hinted;

        // Words of the verse found so far: every word of the batches before, and the rows found.
        int32_t WordsFound() const;
        // The JSON text stored.
        std::string ToText() const;
        // The state in a stored text; nothing when it is not one.
        static std::optional<State> FromText(const std::string& text);
    };

    // Stores the state of the verse in play under its level's key (nothing before the first
    // word or hint); with flush the store is saved at once.
    static void Store(const VerseSession& session, bool flush);
    // Names the level the play screen just loaded, then takes up its stored state into the
    // session; true when it did, false (the verse to start fresh) when there is none or it does
    // not fit the level.
    static bool Resume(int32_t world, int32_t subWorld, int32_t level, const GameLevel& gameLevel,
                       VerseSession& session);
    // Forgets the level's state: its verse is finished.
    static void Forget(int32_t world, int32_t subWorld, int32_t level);
    // The level of the mode's verse in progress, when it still has a stored state.
    static std::optional<State> Pending(ModeType mode);

    // Words found when the verse on screen was taken up; -1 when it started fresh.
    static inline int32_t resumedWords = -1;

  private:
    // The level on screen and its words, named by Resume.
    static inline int32_t world_ = -1, subWorld_ = -1, level_ = -1;
    static inline std::string words_;
    static inline const engine::Resets::Entry reset_{[] {
        resumedWords = -1;
        world_ = subWorld_ = level_ = -1;
        words_.clear();
    }};
};
