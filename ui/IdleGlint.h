#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

// A slow glint on a still round picture (Home's emblem): now and then a streak of light runs
// clockwise along the top of the picture's rim, a small sparkle turning at its head, and fades.
// It is made to cost an idle screen almost nothing: its graphics stay in place and are only
// clear between passes (so the renderer redraws just the box around the rim's top), a pass is
// drawn STEPS_PER_SECOND times a second rather than every frame, and between passes it asks for
// no frame at all. No pass starts while a dialog is open.
class IdleGlint : public engine::Component {
  public:
    // Seconds from the end of one pass to the start of the next.
    static constexpr float PERIOD = 14;
    // Seconds before the first pass (the screen has just come up).
    static constexpr float FIRST_DELAY = 2.5f;
    // Seconds of one pass.
    static constexpr float PASS_TIME = 1.0f;
    // Pictures of a pass drawn each second.
    static constexpr float STEPS_PER_SECOND = 10;
    // Where the head runs, in degrees counter-clockwise from the right (clockwise over the top).
    static constexpr float FROM_DEGREES = 145;
    static constexpr float TO_DEGREES = 40;
    // Lengths in degrees of the streak's overlapping arcs, each reaching back from the head, so
    // the streak is brightest at its head and fades along its tail.
    static constexpr float ARCS[4] = {5, 10, 17, 26};

    // The streak's colour at its brightest.
    engine::Color color{1, 1, 1, 0.9f};
    // The rim's diameter and width (the streak covers it), in the object's local units.
    float diameter = 340;
    float thickness = 6;
    // Sprite of the sparkle at the head ("" for none) and its size at its largest.
    std::string sparkle;
    float sparkleSize = 44;

    // True while a pass runs.
    bool Passing() const { return passing_; }
    // Passes run so far.
    int passes() const { return passes_; }

  protected:
    // Builds the streak, clear, and starts the passes.
    void Start() override;

  private:
    engine::Routine Run();
    // Puts the streak where it is at a share t of a pass (0 and 1: clear).
    void Place(float t);
    engine::Ref<engine::GameObject> streak_;
    bool passing_ = false;
    int passes_ = 0;
};
