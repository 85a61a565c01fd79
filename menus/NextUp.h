#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Resets.h"

// The chapter or book a finished verse's Next leads the player to pick on the list it lands on
// (the next chapter after a chapter's end, the next book after a book's or the Introduction's
// end). The preview sets it; the chapter list or the book pager marks that button, brings it
// into view (its division's page on the pager) and clears it. Main thread only.
class NextUp {
  public:
    // The place marked: a world, and for the chapter list a chapter of it (-1 for a book).
    struct Place {
        int32_t world = 0;
        int32_t subWorld = -1;
    };
    // Marks a chapter of a book for the chapter list.
    static void Chapter(int32_t world, int32_t subWorld) { place_ = Place{world, subWorld}; }
    // Marks a book for the book pager.
    static void Book(int32_t world) { place_ = Place{world, -1}; }
    // The chapter marked in this book, taken (cleared) once read; nothing when none is.
    static std::optional<int32_t> TakeChapter(int32_t world);
    // The book marked, taken once read; nothing when none is.
    static std::optional<int32_t> TakeBook();
    // Forgets any mark.
    static void Clear() { place_.reset(); }

  private:
    static inline std::optional<Place> place_;
    static inline const engine::Resets::Entry reset_{[] { place_.reset(); }};
};
