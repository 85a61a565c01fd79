#pragma once

#include <functional>

#include "engine/core/Vec2.h"
#include "engine/input/Input.h"

namespace engine {

// Steps frames without a window at a fixed time step and injects input between frames, as a
// finger or keyboard would. Used by tests, the bot and the benchmarks.
class HeadlessDriver {
  public:
    // A driver stepping dt seconds per frame (1/60 s by default).
    explicit HeadlessDriver(float dt = 1.0f / 60.0f) : dt_(dt) {}

    // Runs the given number of frames.
    void Step(int frames = 1);
    // Runs frames until at least the given seconds have passed.
    void StepSeconds(float seconds);
    // Runs frames until cond is true (checked before each frame) or maxFrames have run;
    // returns whether cond came true.
    bool StepUntil(const std::function<bool()>& cond, int maxFrames);

    // Presses the pointer at a screen point (seen by the next frame).
    void PressScreen(Vec2 screen) { Input::PressPointer(screen); }
    // Moves the pointer to a screen point.
    void MoveScreen(Vec2 screen) { Input::MovePointer(screen); }
    // Releases the pointer at a screen point.
    void ReleaseScreen(Vec2 screen) { Input::ReleasePointer(screen); }
    // Presses the pointer at a world point.
    void PressWorld(Vec2 world);
    // Moves the pointer to a world point.
    void MoveWorld(Vec2 world);
    // Releases the pointer at a world point.
    void ReleaseWorld(Vec2 world);
    // Presses, runs a frame, releases and runs a frame, at a world point.
    void TapWorld(Vec2 world);
    // Presses a key (seen by the next frame).
    void PressKey(Input::Key key) { Input::PressKey(key); }
    // Types a letter (seen by the next frame).
    void TypeLetter(char c) { Input::TypeLetter(c); }

    // Frames run by this driver.
    long frames() const { return frames_; }
    // Seconds per frame.
    float dt() const { return dt_; }

  private:
    float dt_;
    long frames_ = 0;
};

}  // namespace engine
