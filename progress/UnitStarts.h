#pragma once

#include <cstdint>

#include "progress/ModeType.h"

// The day a chapter, a book and the whole Bible were first played in each mode, so that
// finishing one can say how many days it took. Recorded when a verse starts, only the first
// time: "unit_started_" + mode + "_" + world + "_" + subworld (a chapter), "unit_started_" +
// mode + "_" + world (a book) and "unit_started_" + mode + "_bible", day numbers since
// 1970-01-01, encrypted. Main thread only.
class UnitStarts {
  public:
    // A verse of the chapter starts on the day: the chapter, its book and the Bible are marked
    // begun unless they were.
    static void Begin(ModeType mode, int32_t world, int32_t subWorld, int32_t day);
    // Days from the start to the day, both counted (1 when begun and finished on the same
    // day); -1 when the start is not known (played before starts were kept).
    static int32_t ChapterDays(ModeType mode, int32_t world, int32_t subWorld, int32_t day);
    static int32_t BookDays(ModeType mode, int32_t world, int32_t day);
    static int32_t BibleDays(ModeType mode, int32_t day);
};
