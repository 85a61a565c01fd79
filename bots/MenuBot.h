#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/headless/HeadlessDriver.h"
#include "progress/ModeType.h"

namespace engine {
class GameObject;
}

// Plays verses headless from the first scene through the menus, as a player would: it presses
// the on-screen buttons (found by name, pressed at their world positions), turns the book pages,
// drags the lists to bring a chapter or verse into view and drags across the letter wheel. In the
// classic mode it plays the next unlocked verse each time; in the chapter and book modes the
// given book and its first chapter that is not done; in the Bible mode the Bible button. It
// prints one line per finished verse and stops once it has finished the verses asked for.
class MenuBot {
  public:
    // Frames the bot waits on one scene without anything changing before it gives up.
    static constexpr long STALL_FRAMES = 1800;

    // Plays `verses` verses in the mode ("classic", "chapter", "book" or "bible") with the book
    // for the chapter and book modes (a name or abbreviation; empty: Genesis). Writes a line per
    // verse to out. Returns 0 when every verse was finished, 1 when it could not go on (the line
    // names the scene and the reason), 2 for a bad mode or book.
    static int Run(int verses, const std::string& mode, const std::string& book, std::ostream& out);

    // The world of a book named by its long name, display name, abbreviation or number
    // (letter case and spaces aside); nothing when no book matches.
    static std::optional<int32_t> FindBook(const std::string& name);
    // The world the classic mode plays next: the unlocked world, or the one after it once its
    // every chapter is done.
    static int32_t NextClassicWorld();

  private:
    struct Session;
};
