/*
 * Answers the local calendar time through one replaceable function pointer, which starts at the
 * system clock and returns to it on a reset.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Resets.h"

#include <ctime>

namespace engine {

namespace {

double SystemLocalSeconds() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // Adding the local offset makes local midnight a multiple of 86400; at UTC+2 tm_gmtoff is
    // 7200.
    return static_cast<double>(now.tv_sec + local.tm_gmtoff) +
           static_cast<double>(now.tv_nsec) / 1e9;
}

double (*clockSource)() = &SystemLocalSeconds;

// A fresh start reads the system's clock again.
const Resets::Entry clockReset{[] { WallClock::SetSource(nullptr); }};

}  // namespace

double WallClock::LocalSeconds() { return clockSource(); }

void WallClock::SetSource(double (*source)()) {
    clockSource = source ? source : &SystemLocalSeconds;
}

}  // namespace engine
