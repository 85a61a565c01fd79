/*
 * Sends a wave of brightness around the child dots, once per period.
 */
#include "menus/LoadingIndicator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void LoadingIndicator::Update() {
    int n = gameObject()->childCount();
    if (n == 0 || period <= 0) return;
    double phase = std::fmod(engine::Time::time, period) / period;
    for (int i = 0; i < n; ++i) {
        // The distance behind the wave, wrapped into 0 to n. With 4 dots at phase 0.25, dot 1
        // glows fully, dot 0 at 0.25 and dot 2, at distance 3, rests.
        double d = phase * n - i;
        if (d < 0) d += n;
        // Each dot glows for one step of the wave and fades back.
        float glow = d < 1.5 ? static_cast<float>(0.5 + 0.5 * std::cos(d / 1.5 * 3.14159265)) : 0;
        gameObject()->GetChild(i)->SetAlpha(restAlpha + (1 - restAlpha) * glow);
    }
}

bool LoadingIndicator::NeedsFrames() const {
    // Matches the early return in Update: frames are requested only when there is something to
    // animate.
    return period > 0 && gameObject()->childCount() > 0;
}
