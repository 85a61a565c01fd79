/*
 * Keeps the game's scaled and unscaled clocks, stepped by Advance.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
double Time::time = 0;
double Time::unscaledTime = 0;
float Time::timeScale = 1;
long Time::frameCount = 0;

void Time::Advance(float dt) {
    // Negative steps and negative scales count as zero, so neither clock runs backwards.
    if (dt < 0) dt = 0;
    unscaledDeltaTime = dt;
    deltaTime = dt * (timeScale < 0 ? 0 : timeScale);
    time += deltaTime;
    unscaledTime += dt;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = 0;
    timeScale = 1;
    frameCount = 0;
}

}  // namespace engine
