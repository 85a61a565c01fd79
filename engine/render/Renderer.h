#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectMask.h"

namespace engine {

// Draws the loaded scenes through an SDL renderer: the 720 x 1280 canvas scaled to fit the
// output (at the output's own pixel size, so it stays sharp on high-density displays), centred,
// with bars on the long sides. Shapes and lines go through SDL_RenderGeometry in as few batches
// as the text between them allows; text lines are rasterised once through SDL_ttf and kept as
// textures. Drawing reads the scene and changes nothing in it.
class Renderer : public Painter {
  public:
    // A renderer drawing with sdl (not owned) into an output of the given pixel size.
    Renderer(SDL_Renderer* sdl, int width, int height);
    ~Renderer() override = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Colour of the canvas behind everything.
    Color background = Color::Hex(0x101820);
    // Colour of the bars beside the canvas.
    Color barColor = Color(0, 0, 0, 1);

    // Sets the output's size in pixels.
    void SetOutputSize(int width, int height);
    // Draws a whole frame (does not present it).
    void DrawFrame();
    // Output pixels per canvas pixel.
    float Scale() const { return scale_; }
    // Top-left corner of the canvas in output pixels.
    Vec2 Offset() const { return offset_; }
    // Maps a world point to output pixels.
    Vec2 WorldToPixel(Vec2 world) const;
    // Calls to SDL's drawing functions in the last frame.
    int drawCalls() const { return drawCalls_; }
    // The text texture cache.
    TextCache& textCache() { return text_; }

    float PixelsPerUnit() const override;
    void DrawMesh(const Mesh& mesh) override;
    void DrawText(const TextRun& run) override;

  private:
    void Flush();
    void ClipTo(const RectMask* mask);

    SDL_Renderer* sdl_;
    int width_ = 0;
    int height_ = 0;
    float scale_ = 1;
    Vec2 offset_;
    TextCache text_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> expanded_;
    bool software_ = false;
    std::vector<Graphic*> order_;
    std::vector<RectMask*> masks_;
    SDL_Rect canvasClip_{};
    int drawCalls_ = 0;
};

}  // namespace engine
