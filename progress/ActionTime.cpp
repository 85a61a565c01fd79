#include "progress/ActionTime.h"

#include <cmath>

#include "engine/core/WallClock.h"
#include "progress/SecurePrefs.h"

double ActionTime::GetCurrentTime() {
    return engine::WallClock::LocalSeconds();
}

void ActionTime::SetClock(double (*clock)()) {
    engine::WallClock::SetSource(clock);
}

std::string ActionTime::ActionTimeKey(std::string_view action) {
    return std::string(action) + "_time";
}

void ActionTime::SetActionTime(std::string_view action) {
    SetActionTime(action, GetCurrentTime());
}

void ActionTime::SetActionTime(std::string_view action, double time) {
    SecurePrefs::SetDouble(ActionTimeKey(action), time);
}

double ActionTime::GetActionTime(std::string_view action) {
    return SecurePrefs::GetDouble(ActionTimeKey(action));
}

double ActionTime::GetActionDeltaTime(std::string_view action) {
    double stored = GetActionTime(action);
    if (stored == 0.0) return 0.0;
    return GetCurrentTime() - stored;
}

bool ActionTime::IsActionAvailable(std::string_view action, int time, bool availableFirstTime) {
    if (SecurePrefs::HasKey(ActionTimeKey(action))) {
        double elapsed = std::trunc(GetCurrentTime() - GetActionTime(action));
        return elapsed >= static_cast<double>(time);
    }
    if (availableFirstTime) return true;
    SetActionTime(action);
    return false;
}
