#pragma once

namespace engine {

// Frame time as the engine hands it out. Game code reads time only from here; the frame loop
// (Engine::Step) advances it, so headless runs are exact and repeatable.
class Time {
  public:
    // Seconds of game time this frame (scaled by timeScale).
    static float deltaTime;
    // Seconds of real time this frame (ignores timeScale).
    static float unscaledDeltaTime;
    // Game time since start, in seconds.
    static double time;
    // Real time since start, in seconds.
    static double unscaledTime;
    // Multiplier of game time (0 pauses game time).
    static float timeScale;
    // Number of the current frame, starting at 1 in the first step.
    static long frameCount;

    // Advances the clocks by one frame of dt real seconds.
    static void Advance(float dt);
    // Back to the start (tests).
    static void Reset();
};

}  // namespace engine
