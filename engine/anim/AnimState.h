#pragma once

#include <optional>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/tween/Easing.h"

namespace engine {

// One state of an animation controller: a name, a length in seconds, the properties it animates
// over that length (each optional: group alpha, local scale, local position) and the state it
// moves on to when it ends ("" stays in it).
struct AnimState {
    // A property animated from one value to another.
    template <typename T>
    struct Track {
        T from;
        T to;
    };

    std::string name;
    float length = 0;
    std::optional<Track<float>> alpha;
    std::optional<Track<Vec2>> scale;
    std::optional<Track<Vec2>> position;
    std::string next;
    Ease ease = Ease::OutSine;
};

}  // namespace engine
