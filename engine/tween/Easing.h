#pragma once

namespace engine {

// Easing curves of the tweens. Tweens that name none use OutSine.
enum class Ease {
    Linear,
    OutSine,
    InSine,
    InOutSine,
    OutQuad,
    InQuad,
    InOutQuad,
    OutCubic,
    OutBack
};

// Maps a tween's linear progress to its eased progress.
class Easing {
  public:
    // The eased value of t (0 to 1) under the given curve; 0 maps to 0 and 1 to 1 exactly.
    static float Apply(Ease ease, float t);
};

}  // namespace engine
