#pragma once

#include <SDL.h>

#include <cstdint>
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
//
// A frame is drawn in two steps: Prepare records everything the scene would draw (shapes, text,
// clips) and tells whether that differs from the frame last sent, and Submit sends the recorded
// frame to SDL. The window skips Submit and the present of an unchanged frame, so a still screen
// costs no drawing.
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
    // Draws a whole frame (does not present it): Prepare, then Submit.
    void DrawFrame();
    // Records the frame the loaded scenes would draw; true when it differs from the frame last
    // submitted (or none was submitted yet, or the output size changed since).
    bool Prepare();
    // Sends the frame recorded by Prepare to SDL (does not present it).
    void Submit();
    // Forgets the last submitted frame, so the next Prepare reports a change (the window's
    // contents were lost, for example when it was uncovered).
    void Invalidate() { submitted_ = false; }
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
    // One recorded drawing step of a frame.
    struct Command {
        enum class Kind { Clip, Shapes, Text } kind;
        // Clip: the clip rectangle in output pixels.
        SDL_Rect clip{};
        // Shapes: the range of indices_ drawn.
        size_t first = 0;
        size_t count = 0;
        // Text: the cached line, where it goes, its tint and rotation.
        const TextCache::Entry* text = nullptr;
        SDL_FRect dst{};
        SDL_Color color{};
        float rotation = 0;
    };

    void Flush();
    void ClipTo(const RectMask* mask);
    void SubmitShapes(const Command& c);
    uint64_t Signature() const;

    SDL_Renderer* sdl_;
    int width_ = 0;
    int height_ = 0;
    float scale_ = 1;
    Vec2 offset_;
    TextCache text_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> expanded_;
    std::vector<Command> commands_;
    size_t flushed_ = 0;
    uint64_t prepared_ = 0;
    uint64_t last_ = 0;
    bool submitted_ = false;
    bool software_ = false;
    std::vector<Graphic*> order_;
    std::vector<RectMask*> masks_;
    SDL_Rect canvasClip_{};
    int drawCalls_ = 0;
};

}  // namespace engine
