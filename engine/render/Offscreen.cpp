/*
 * Draws engine frames into a memory surface, to be read back or saved. The constructor makes the
 * surface, the SDL renderer and the engine's renderer in that order and stops at the first
 * failure, leaving the later ones null for ok() and the destructor to test. RenderScreenshot runs
 * the whole path from sizing the camera to writing the file.
 */
#include "engine/render/Offscreen.h"

#include <SDL_image.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/Camera.h"

namespace engine {

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface_) {
        Log::Error(std::string("offscreen: cannot make a surface: ") + SDL_GetError());
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        Log::Error(std::string("offscreen: cannot make a software renderer: ") + SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_, width, height);
}

Offscreen::~Offscreen() {
    // The engine's renderer goes first because its destructor destroys textures belonging to sdl_;
    // the surface goes last because sdl_ draws into it.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::Draw() {
    if (!ok()) return;
    renderer_->DrawFrame();
    // SDL may queue draw commands; presenting runs them, so the surface holds the finished
    // picture.
    SDL_RenderPresent(sdl_);
}

Color Offscreen::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
    SDL_LockSurface(surface_);
    // Rows lie pitch bytes apart, which can be more than width * 4, so the row is found in bytes
    // before the cast to 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    SDL_UnlockSurface(surface_);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

Color Offscreen::PixelAtWorld(Vec2 world) const {
    if (!renderer_) return Color(0, 0, 0, 0);
    Vec2 p = renderer_->WorldToPixel(world);
    return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

bool Offscreen::SavePng(const std::string& path) const {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

bool Offscreen::RenderScreenshot(const std::string& png, int frames, int width, int height) {
    // The canvas takes the picture's shape before the frames run, so the scene is laid out for
    // it.
    Camera::SetScreenSize(static_cast<float>(width), static_cast<float>(height));
    HeadlessDriver driver;
    // A quit request ends the run early, but the picture is still drawn.
    for (int i = 0; i < frames && !Engine::QuitRequested(); ++i) driver.Step();
    Offscreen target(width, height);
    if (!target.ok()) return false;
    target.Draw();
    if (!target.SavePng(png)) return false;
    Log::Info("screenshot written to " + png + " after " + std::to_string(driver.frames()) +
              " frames");
    return true;
}

}  // namespace engine
