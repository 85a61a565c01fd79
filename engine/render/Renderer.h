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

// Draws the loaded scenes through an SDL renderer: the camera's canvas, which has the window's
// shape, scaled to the output (at the output's own pixel size, so it stays sharp on high-density
// displays); an output of another shape gets it centred with bars. Shapes and lines go through SDL_RenderGeometry in as few batches
// as the text between them allows; text lines are rasterised once through SDL_ttf and kept as
// textures. Drawing reads the scene and changes nothing in it.
//
// A frame is drawn in two steps: Prepare records everything the scene would draw (shapes, text,
// clips) and tells whether that differs from the frame last sent, and Submit sends the recorded
// frame to SDL. The window skips Submit and the present of an unchanged frame, so a still screen
// costs no drawing.
//
// Where the output can be drawn into a texture, the composed frame is kept in one (the frame
// texture) and copied to the output. Prepare notes, graphic by graphic, what each one draws and
// where; when only some graphics changed since the frame sent last, Submit redraws only the
// box around what they covered before and cover now (every graphic replayed, clipped to it) over
// the kept frame, so a small animation costs the pixels it touches. The frame texture is also
// the picture a held frame shows (DrawHeldFrame): the last frame sent before a hold began.
class Renderer : public Painter {
  public:
    // A renderer drawing with sdl (not owned) into an output of the given pixel size.
    Renderer(SDL_Renderer* sdl, int width, int height);
    ~Renderer() override;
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
    void Invalidate();
    // Forgets every picture kept in textures, the held frame's included (the renderer lost its
    // textures' contents, as SDL reports with SDL_RENDER_TARGETS_RESET).
    void TexturesLost();
    // The part of the output the last Submit drew, in output pixels (the whole output for a full
    // frame, an empty rectangle when nothing had changed).
    SDL_Rect redrawn() const { return redrawn_; }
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
    bool DrawHeldFrame(unsigned hold, float alpha) override;

    // Share of the output above which a changed part is drawn as a whole frame.
    static constexpr float PARTIAL_LIMIT = 0.6f;

  private:
    // One recorded drawing step of a frame.
    struct Command {
        enum class Kind { Clip, Shapes, Text, Held } kind;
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
        // Text: a hash of the line's text, face, weight and size (the cached texture's key).
        uint64_t key = 0;
        // Held: the opacity of the held picture.
        Uint8 alpha = 0;
        // Text and Held: the number of indices recorded before this step.
        size_t mark = 0;
    };
    // What one graphic drew in a frame: a hash of it, the output pixels it may touch, the clip it
    // was drawn in, and its triangles (a range of indices_) and steps (a range of commands_).
    struct Piece {
        uint64_t hash = 0;
        SDL_Rect bounds{};
        SDL_Rect clip{};
        size_t firstIndex = 0;
        size_t endIndex = 0;
        size_t firstCommand = 0;
        size_t endCommand = 0;
    };

    void Flush();
    SDL_Rect ClipTo(const RectMask* mask);
    void SubmitCommands();
    void SubmitPieces();
    void SubmitStep(const Command& c);
    void SubmitShapes(size_t first, size_t count);
    Piece MakePiece(size_t firstVertex, size_t firstIndex, size_t firstCommand,
                    const SDL_Rect& clip) const;
    uint64_t Signature() const;
    void FindDirty();
    // Scales the camera's canvas to the output.
    void FitCanvas();
    bool PrepareTargets();
    void ReleaseHeld();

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
    // The pieces of the frame prepared and of the frame last submitted.
    std::vector<Piece> pieces_;
    std::vector<Piece> lastPieces_;
    // Output size and colours of the frame last submitted.
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    Color lastBackground_;
    Color lastBars_;
    // The box to redraw over the kept frame, or a whole frame.
    SDL_Rect dirty_{};
    bool full_ = true;
    SDL_Rect redrawn_{};
    // Drawing into textures: supported by the output, the kept frame (valid once a frame was
    // drawn into it at the current size), and the held picture with the hold it belongs to.
    bool targets_ = false;
    SDL_Texture* frame_ = nullptr;
    Uint32 frameFormat_ = SDL_PIXELFORMAT_ARGB8888;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool frameValid_ = false;
    SDL_Texture* held_ = nullptr;
    unsigned heldHold_ = 0;
    bool heldValid_ = false;
    // The hold drawn in the prepared frame (0: none).
    unsigned holdDrawn_ = 0;
};

}  // namespace engine
