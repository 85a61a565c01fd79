#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Camera.h"

// The window sizes every layout is checked at: the reference portrait, a tall phone, landscape
// windows, a 4:3 tablet both ways, phones in a browser both ways, and the smallest window.
struct ShapeSize {
    float w, h;
    std::string name;

    // The canvas a window of this size gets.
    engine::Vec2 Canvas() const { return engine::Camera::CanvasFor(w, h); }
    // Window pixels per canvas pixel.
    float Scale() const { return w / Canvas().x; }
    // Window pixels per canvas pixel in the old letterboxed 720 x 1280 canvas.
    float OldScale() const { return std::min(w / 720, h / 1280); }
};

inline std::vector<ShapeSize> ShapeSizes() {
    return {{720, 1280, "reference"},     {1080, 2400, "tall phone"}, {1280, 720, "landscape"},
            {1920, 1080, "full HD"},      {1024, 768, "4:3 tablet"},  {768, 1024, "4:3 upright"},
            {844, 390, "landscape phone"}, {390, 844, "phone"},        {640, 640, "smallest"}};
}
