#pragma once

#include <cstdint>
#include <string>

#include "progress/ModeType.h"

// Coins for finishing a chapter, a book and the whole Bible, paid once per chapter, book and
// Bible in each mode. What was paid is kept per mode: "reward_chapters_" + mode + "_" + world
// (the chapters' subworld indices as a "|" list), "reward_books_" + mode (the worlds) and
// "reward_bible_" + mode (a bool), all encrypted. Claim* marks the unit paid and returns the
// coins to credit (0 when it was paid before); the caller credits them. Main thread only.
class CompletionRewards {
  public:
    // Coins for a chapter.
    static constexpr int32_t CHAPTER = 5;
    // Coins for the whole Bible.
    static constexpr int32_t BIBLE = 500;

    // Coins for a book of a number of chapters: 20 up to 4 chapters, 40 up to 19, 60 up to 49,
    // 100 from 50 on.
    static int32_t BookAmount(int32_t chapters);

    // Marks a chapter paid in a mode; its coins, or 0 when paid before.
    static int32_t ClaimChapter(ModeType mode, int32_t world, int32_t subWorld);
    // Marks a book paid in a mode; its coins (by its chapters), or 0 when paid before.
    static int32_t ClaimBook(ModeType mode, int32_t world, int32_t chapters);
    // Marks the Bible paid in a mode; its coins, or 0 when paid before.
    static int32_t ClaimBible(ModeType mode);

    // True when the chapter, book or Bible was paid in the mode.
    static bool ChapterPaid(ModeType mode, int32_t world, int32_t subWorld);
    static bool BookPaid(ModeType mode, int32_t world);
    static bool BiblePaid(ModeType mode);
};
