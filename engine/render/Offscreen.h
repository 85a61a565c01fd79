#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// Drawing without a display: SDL's software renderer into a memory surface (720 x 1280 by
// default; the camera's canvas fills it when the camera has its shape), which can be read back pixel by pixel or written as a PNG through SDL2_image.
// No video driver or window is needed, so it works on machines without a display.
class Offscreen {
  public:
    // A target of the given pixel size.
    explicit Offscreen(int width = 720, int height = 1280);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // True when the surface and the renderer could be made.
    bool ok() const { return renderer_ != nullptr; }
    // The renderer drawing into the surface (valid when ok()).
    Renderer& renderer() { return *renderer_; }
    // Draws a frame of the loaded scenes into the surface.
    void Draw();
    // The colour at a pixel (0..1 channels, opaque); transparent black outside the surface.
    Color Pixel(int x, int y) const;
    // The colour at the pixel under a world point.
    Color PixelAtWorld(Vec2 world) const;
    // Writes the surface as a PNG; false (with a log line) on failure.
    bool SavePng(const std::string& path) const;
    // Width in pixels.
    int width() const { return width_; }
    // Height in pixels.
    int height() const { return height_; }

    // Gives the camera a screen of width x height pixels, runs the given number of frames of
    // 1/60 s on the loaded scene (which lays itself out for that shape), draws it at that size
    // and writes it to a PNG; false (with a log line) when it cannot be drawn or written.
    static bool RenderScreenshot(const std::string& png, int frames, int width = 720,
                                 int height = 1280);

  private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
