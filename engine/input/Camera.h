#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// The orthographic camera: 100 canvas pixels to a world unit, the world origin at the canvas
// centre with y up. The canvas takes the window's shape, so nothing is letterboxed: its short
// side is 720 canvas pixels and its long side grows with the window's aspect; a window squarer
// than 9:16 keeps a long side of 1280 and its short side grows instead. So a portrait layout
// always has at least 720 x 1280 to work with and a landscape one 1280 x 720, and a window's
// canvas pixel is never smaller than the old letterboxed 720 x 1280 canvas made it. The
// reference portrait canvas (720 x 1280) is what a 9:16 window gets, and the default screen.
class Camera {
  public:
    // Width of the reference portrait canvas in canvas pixels.
    static constexpr float CANVAS_WIDTH = 720;
    // Height of the reference portrait canvas in canvas pixels.
    static constexpr float CANVAS_HEIGHT = 1280;
    // The shortest short side of a canvas, in canvas pixels.
    static constexpr float SHORT_SIDE = 720;
    // The shortest long side of a canvas, in canvas pixels.
    static constexpr float LONG_SIDE_MIN = 1280;
    // Canvas pixels per world unit.
    static constexpr float PIXELS_PER_UNIT = 100;

    // The canvas size for a window of the given size in pixels (pure).
    static Vec2 CanvasFor(float width, float height);

    // Sets the window's size in pixels (the reference canvas's size by default).
    static void SetScreenSize(float width, float height);
    // The window's width in pixels.
    static float ScreenWidth();
    // The window's height in pixels.
    static float ScreenHeight();
    // The canvas for the current window, in canvas pixels.
    static Vec2 CanvasSize();
    // Width of the current canvas in canvas pixels.
    static float CanvasWidth();
    // Height of the current canvas in canvas pixels.
    static float CanvasHeight();
    // Window pixels per canvas pixel.
    static float Scale();
    // Top-left corner of the canvas in window pixels (the origin: the canvas fills the window).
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
