#include "engine/input/Camera.h"
#include "engine/core/Resets.h"

#include <algorithm>

namespace engine {

namespace {
float screenW = Camera::CANVAS_WIDTH;
float screenH = Camera::CANVAS_HEIGHT;
const Resets::Entry screenReset{
    [] { Camera::SetScreenSize(Camera::CANVAS_WIDTH, Camera::CANVAS_HEIGHT); }};
}  // namespace

void Camera::SetScreenSize(float width, float height) {
    screenW = width > 0 ? width : CANVAS_WIDTH;
    screenH = height > 0 ? height : CANVAS_HEIGHT;
}

float Camera::ScreenWidth() {
    return screenW;
}
float Camera::ScreenHeight() {
    return screenH;
}

float Camera::Scale() {
    return std::min(screenW / CANVAS_WIDTH, screenH / CANVAS_HEIGHT);
}

Vec2 Camera::Offset() {
    float s = Scale();
    return {(screenW - CANVAS_WIDTH * s) / 2, (screenH - CANVAS_HEIGHT * s) / 2};
}

Vec2 Camera::WorldToCanvas(Vec2 world) {
    return {CANVAS_WIDTH / 2 + world.x * PIXELS_PER_UNIT,
            CANVAS_HEIGHT / 2 - world.y * PIXELS_PER_UNIT};
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) {
    return {(canvas.x - CANVAS_WIDTH / 2) / PIXELS_PER_UNIT,
            (CANVAS_HEIGHT / 2 - canvas.y) / PIXELS_PER_UNIT};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) {
    Vec2 o = Offset();
    float s = Scale();
    return CanvasToWorld({(screen.x - o.x) / s, (screen.y - o.y) / s});
}

Vec2 Camera::WorldToScreen(Vec2 world) {
    Vec2 c = WorldToCanvas(world);
    Vec2 o = Offset();
    float s = Scale();
    return {o.x + c.x * s, o.y + c.y * s};
}

}  // namespace engine
