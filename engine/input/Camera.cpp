/*
 * Keeps the window's size with the canvas derived from it, and converts points between window,
 * canvas and world space. SetScreenSize recomputes the canvas with each new size, so the two stay
 * in step. Window points pass through canvas pixels on their way to and from the world.
 */
#include "engine/input/Camera.h"

#include <algorithm>

#include "engine/core/Resets.h"

namespace engine {

namespace {
float screenW = Camera::CANVAS_WIDTH;
float screenH = Camera::CANVAS_HEIGHT;
Vec2 canvas{Camera::CANVAS_WIDTH, Camera::CANVAS_HEIGHT};
const Resets::Entry screenReset{
    [] { Camera::SetScreenSize(Camera::CANVAS_WIDTH, Camera::CANVAS_HEIGHT); }};
}  // namespace

Vec2 Camera::CanvasFor(float width, float height) {
    // Written as negated tests so that NaN also falls back to the reference canvas.
    if (!(width > 0) || !(height > 0)) return {CANVAS_WIDTH, CANVAS_HEIGHT};
    const float shortPx = std::min(width, height);
    const float longPx = std::max(width, height);
    // Canvas pixels per window pixel: the short side takes 720, unless that leaves the long
    // side under 1280.
    const float units = std::max(SHORT_SIDE / shortPx, LONG_SIDE_MIN / longPx);
    // A 1000 x 1000 window gives max(0.72, 1.28) = 1.28, so a 1280 x 1280 canvas.
    return {width * units, height * units};
}

void Camera::SetScreenSize(float width, float height) {
    screenW = width > 0 ? width : CANVAS_WIDTH;
    screenH = height > 0 ? height : CANVAS_HEIGHT;
    canvas = CanvasFor(screenW, screenH);
}

float Camera::ScreenWidth() {
    return screenW;
}
float Camera::ScreenHeight() {
    return screenH;
}

Vec2 Camera::CanvasSize() {
    return canvas;
}
float Camera::CanvasWidth() {
    return canvas.x;
}
float Camera::CanvasHeight() {
    return canvas.y;
}

float Camera::Scale() {
    // One ratio serves both axes, because CanvasFor multiplies both sides by the same factor.
    return screenW / canvas.x;
}

Vec2 Camera::Offset() {
    return {0, 0};
}

Vec2 Camera::WorldToCanvas(Vec2 world) {
    // On a 720 x 1280 canvas the world point (1, 2) lands at (460, 440).
    return {canvas.x / 2 + world.x * PIXELS_PER_UNIT, canvas.y / 2 - world.y * PIXELS_PER_UNIT};
}

Vec2 Camera::CanvasToWorld(Vec2 c) {
    return {(c.x - canvas.x / 2) / PIXELS_PER_UNIT, (canvas.y / 2 - c.y) / PIXELS_PER_UNIT};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) {
    const float s = Scale();
    return CanvasToWorld({screen.x / s, screen.y / s});
}

Vec2 Camera::WorldToScreen(Vec2 world) {
    const Vec2 c = WorldToCanvas(world);
    const float s = Scale();
    return {c.x * s, c.y * s};
}

}  // namespace engine
