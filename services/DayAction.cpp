/*
 * Fires an action once enough local days have passed since its stored day.
 */
#include "services/DayAction.h"

#include <cmath>

#include "progress/ActionTime.h"
#include "progress/Prefs.h"

int32_t DayAction::Today() {
    return static_cast<int32_t>(std::floor(ActionTime::GetCurrentTime() / 86400.0));
}

void DayAction::Start() {
    int32_t today = Today();
    int32_t last = Prefs::GetDayAction(actionName);
    // Widened to 64 bits so an extreme stored day cannot overflow the subtraction.
    if (static_cast<int64_t>(today) - last >= dayInterval) {
        Prefs::SetDayAction(actionName, today);
        onActionReached.Invoke();
    }
}
