/*
 * Turns a frame count, a duration or a condition into single engine steps, and sends world points
 * through Camera so that Input receives screen points.
 */
#include "engine/headless/HeadlessDriver.h"

#include "engine/core/Engine.h"
#include "engine/input/Camera.h"

namespace engine {

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine::Step(dt_);
        ++frames_;
    }
}

void HeadlessDriver::StepSeconds(float seconds) {
    // Rounds a part frame up: at 1/60 s, 0.02 s is 1.2 frames, and 2.199 truncates to 2.
    int n = static_cast<int>(seconds / dt_ + 0.999f);
    Step(n < 1 ? 1 : n);
}

bool HeadlessDriver::StepUntil(const std::function<bool()>& cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        Step();
    }
    return cond();
}

void HeadlessDriver::PressWorld(Vec2 world) {
    PressScreen(Camera::WorldToScreen(world));
}
void HeadlessDriver::MoveWorld(Vec2 world) {
    MoveScreen(Camera::WorldToScreen(world));
}
void HeadlessDriver::ReleaseWorld(Vec2 world) {
    ReleaseScreen(Camera::WorldToScreen(world));
}

void HeadlessDriver::TapWorld(Vec2 world) {
    PressWorld(world);
    // The press gets a frame of its own; released before it, the pointer would not read as held in
    // any frame.
    Step();
    ReleaseWorld(world);
    Step();
}

}  // namespace engine
