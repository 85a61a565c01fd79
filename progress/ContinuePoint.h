#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Resets.h"
#include "progress/ModeType.h"

// Where Home's Continue leads: the mode last played and, per mode, the place to take up. The
// place is the verse last started in that mode; in the classic mode finishing a verse moves it on
// to the verse after. For a random mode Continue names a verse ahead of the draw and pins it, so
// the play screen starts the verse the button named. Stored encrypted: "continue_mode" (the mode),
// "continue_at_" + mode and "continue_pin_" + mode ("world|subworld|level"). A stored value that
// is no place reads as none. Main thread only.
class ContinuePoint {
  public:
    // One level.
    struct Verse {
        int32_t world = 0;
        int32_t subWorld = 0;
        int32_t level = 0;
        bool operator==(const Verse&) const = default;
    };

    // True once any verse was started (a player who has played before).
    static bool Any();
    // The mode of the verse last started (classic before any).
    static ModeType LastMode();
    // A verse started in a mode: it becomes the mode's place and the mode the last one played.
    static void Started(ModeType mode, const Verse& verse);
    // Moves a mode's place (the classic mode's verse after the one finished).
    static void SetPlace(ModeType mode, const Verse& verse);
    // The mode's place, when one is stored.
    static std::optional<Verse> Place(ModeType mode);
    // The verse Continue named in a random mode, taken first by the play screen.
    static void Pin(ModeType mode, const Verse& verse);
    // The pinned verse of a mode, when one is.
    static std::optional<Verse> Pinned(ModeType mode);
    // Drops the mode's pinned verse.
    static void Unpin(ModeType mode);

    // While true (the verse of the day played from Home), verses started are not recorded.
    static inline bool held = false;

  private:
    static inline const engine::Resets::Entry reset_{[] { held = false; }};
    static std::optional<Verse> Read(const std::string& key);
    static void Write(const std::string& key, const Verse& verse);
};
