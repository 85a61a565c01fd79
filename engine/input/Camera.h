#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// The orthographic camera: a 720 x 1280 reference canvas, 100 canvas pixels to a world unit, the
// world origin at the canvas centre with y up, letterboxed into the window (scaled to fit,
// centred, bars on the long sides).
class Camera {
  public:
    // Width of the reference canvas in canvas pixels.
    static constexpr float CANVAS_WIDTH = 720;
    // Height of the reference canvas in canvas pixels.
    static constexpr float CANVAS_HEIGHT = 1280;
    // Canvas pixels per world unit.
    static constexpr float PIXELS_PER_UNIT = 100;

    // Sets the window's size in pixels (the canvas's size by default).
    static void SetScreenSize(float width, float height);
    // The window's width in pixels.
    static float ScreenWidth();
    // The window's height in pixels.
    static float ScreenHeight();
    // Window pixels per canvas pixel.
    static float Scale();
    // Top-left corner of the canvas in window pixels.
    static Vec2 Offset();

    // Converts a window point (y down) to a world point.
    static Vec2 ScreenToWorld(Vec2 screen);
    // Converts a world point to a window point.
    static Vec2 WorldToScreen(Vec2 world);
    // Converts a world point to a canvas point (pixels from the top-left, y down).
    static Vec2 WorldToCanvas(Vec2 world);
    // Converts a canvas point to a world point.
    static Vec2 CanvasToWorld(Vec2 canvas);
};

}  // namespace engine
