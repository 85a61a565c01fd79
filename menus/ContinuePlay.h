#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "progress/ContinuePoint.h"
#include "progress/ModeType.h"

// Home's Continue: the verse a tap starts and its name. The mode is the one last played; the
// classic mode takes up its place (the verse after the last one finished, or the one left in the
// middle), a random mode its verse in progress or else a verse drawn ahead from the scope last
// played (the chapter or book, moving on to the next one with verses left once it is done), which
// is pinned so that the play screen starts that very verse. A new player's Play starts the
// Introduction's first verse the same way.
class ContinuePlay {
  public:
    // The verse Continue starts.
    struct Target {
        ModeType mode = ModeType::CLASSIC;
        ContinuePoint::Verse verse;
        // "Genesis 1:4", "Introduction".
        std::string name;
    };

    // True before the player has started any verse.
    static bool FirstLaunch();
    // The verse Continue leads to now (in a random mode, drawing and pinning one when none is);
    // a random mode with no verse left falls back to the classic place.
    static Target Find();
    // The Introduction's first verse, a new player's start.
    static Target Introduction();
    // The line under Continue: the verse's name, with the mode's name for a random mode
    // ("Genesis 1:4", "Psalm 23:1 \u00b7 Book mode").
    static std::string Caption(const Target& target);
    // Switches to the target's mode and level, remembers Home for a restart (so Continue is one
    // tap away again), and loads the play screen (through the screen fade and the advert step).
    static void Start(const Target& target);

  private:
    static Target Classic();
    static std::optional<Target> Random(ModeType mode);
    static Target Make(ModeType mode, const ContinuePoint::Verse& verse);
};
