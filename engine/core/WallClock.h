#pragma once

namespace engine {

// The calendar clock, for what happens once per day (daily rewards, action times). Frame-by-frame
// logic uses Time; only day-scale game rules read this. Tests replace the source to set the date.
class WallClock {
public:
    // Seconds since 1970-01-01 00:00 on the local clock (Unix time shifted by the local offset).
    static double LocalSeconds();
    // Replaces the source LocalSeconds reads; nullptr restores the system clock.
    static void SetSource(double (*source)());
};

}  // namespace engine
