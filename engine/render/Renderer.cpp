#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/input/Camera.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

namespace {
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A multiply-rotate hash, eight bytes a step.
void Mix(uint64_t& h, const void* data, size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, b + i, 8);
        h = std::rotl((h ^ w) * 0x9E3779B97F4A7C15ull, 29);
    }
    uint64_t w = 0;
    if (n > i) std::memcpy(&w, b + i, n - i);
    h = std::rotl((h ^ w ^ n) * 0x9E3779B97F4A7C15ull, 29);
}

constexpr uint64_t HASH_SEED = 1469598103934665603ull;

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    if (!SDL_IntersectRect(&a, &b, &r)) return {};
    return r;
}

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, int width, int height) : sdl_(sdl), text_(sdl) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The kept frame takes the renderer's own first format (WebGL's is not the desktop's).
        if (info.num_texture_formats > 0) frameFormat_ = info.texture_formats[0];
    }
    targets_ = SDL_RenderTargetSupported(sdl) == SDL_TRUE;
    SetOutputSize(width, height);
}

Renderer::~Renderer() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (held_) SDL_DestroyTexture(held_);
}

void Renderer::Invalidate() {
    submitted_ = false;
    frameValid_ = false;
}

void Renderer::TexturesLost() {
    Invalidate();
    heldValid_ = false;
}

void Renderer::SetOutputSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // A kept frame of another size cannot be drawn over in part.
    if (width_ != frameWidth_ || height_ != frameHeight_) frameValid_ = false;
    FitCanvas();
}

void Renderer::FitCanvas() {
    // The camera's canvas has the window's shape, so it fills the output; an output of another
    // shape (a test drawing a small target) gets the canvas centred in it.
    const Vec2 canvas = Camera::CanvasSize();
    scale_ = std::min(width_ / canvas.x, height_ / canvas.y);
    offset_ = {(width_ - canvas.x * scale_) * 0.5f, (height_ - canvas.y * scale_) * 0.5f};
}

float Renderer::PixelsPerUnit() const {
    return Camera::PIXELS_PER_UNIT * scale_;
}

Vec2 Renderer::WorldToPixel(Vec2 world) const {
    Vec2 c = Camera::WorldToCanvas(world);
    return {offset_.x + c.x * scale_, offset_.y + c.y * scale_};
}

void Renderer::DrawFrame() {
    Prepare();
    Submit();
}

bool Renderer::Prepare() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    flushed_ = 0;
    pieces_.clear();
    holdDrawn_ = 0;
    FitCanvas();
    const Vec2 canvas = Camera::CanvasSize();
    canvasClip_ = {static_cast<int>(std::floor(offset_.x)), static_cast<int>(std::floor(offset_.y)),
                   static_cast<int>(std::ceil(canvas.x * scale_)),
                   static_cast<int>(std::ceil(canvas.y * scale_))};
    DrawOrder::Collect(order_, &masks_);
    const RectMask* clip = nullptr;
    SDL_Rect clipRect = ClipTo(nullptr);
    for (size_t i = 0; i < order_.size(); ++i) {
        if (masks_[i] != clip) {
            Flush();
            clip = masks_[i];
            clipRect = ClipTo(clip);
        }
        const size_t v0 = vertices_.size(), i0 = indices_.size(), c0 = commands_.size();
        order_[i]->Paint(*this);
        pieces_.push_back(MakePiece(v0, i0, c0, clipRect));
    }
    Flush();
    prepared_ = Signature();
    FindDirty();
    return !submitted_ || prepared_ != last_;
}

Renderer::Piece Renderer::MakePiece(size_t firstVertex, size_t firstIndex, size_t firstCommand,
                                    const SDL_Rect& clip) const {
    // The hash covers what the graphic sends to the output: its vertices, its triangles (as
    // indices into its own vertices, so a change before it does not touch it), its text lines
    // (by cached texture, placement and tint), a held picture, and the clip it is drawn in.
    Piece p;
    uint64_t h = HASH_SEED;
    static_assert(sizeof(SDL_Vertex) == 20, "vertices are hashed as packed bytes");
    Mix(h, vertices_.data() + firstVertex, (vertices_.size() - firstVertex) * sizeof(SDL_Vertex));
    const auto base = static_cast<uint32_t>(firstVertex);
    for (size_t i = firstIndex; i < indices_.size(); ++i) {
        const uint64_t local = static_cast<uint32_t>(indices_[i]) - base;
        h = std::rotl((h ^ local) * 0x9E3779B97F4A7C15ull, 29);
    }
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t v = firstVertex; v < vertices_.size(); ++v) {
        const SDL_FPoint& q = vertices_[v].position;
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    for (size_t i = firstCommand; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (c.kind == Command::Kind::Text) {
            Mix(h, &c.key, sizeof c.key);
            Mix(h, &c.dst, sizeof c.dst);
            Mix(h, &c.color, sizeof c.color);
            Mix(h, &c.rotation, sizeof c.rotation);
            // A rotated line turns about its top-left corner: it stays within its diagonal of
            // that corner.
            const float reach = std::fabs(c.rotation) < 0.01f ? 0 : std::hypot(c.dst.w, c.dst.h);
            x0 = std::min(x0, c.dst.x - reach);
            y0 = std::min(y0, c.dst.y - reach);
            x1 = std::max(x1, c.dst.x + (reach > 0 ? reach : c.dst.w));
            y1 = std::max(y1, c.dst.y + (reach > 0 ? reach : c.dst.h));
        } else if (c.kind == Command::Kind::Held) {
            Mix(h, &c.kind, sizeof c.kind);
            Mix(h, &holdDrawn_, sizeof holdDrawn_);
            Mix(h, &c.alpha, sizeof c.alpha);
            x0 = y0 = 0;
            x1 = static_cast<float>(width_);
            y1 = static_cast<float>(height_);
        }
    }
    Mix(h, &clip, sizeof clip);
    p.hash = h;
    p.clip = clip;
    p.firstIndex = firstIndex;
    p.endIndex = indices_.size();
    p.firstCommand = firstCommand;
    p.endCommand = commands_.size();
    if (x1 >= x0) {
        // A pixel more on each side: smoothed edges and text filtering reach into it.
        SDL_Rect r{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, 0,
                   0};
        r.w = static_cast<int>(std::ceil(x1)) + 1 - r.x;
        r.h = static_cast<int>(std::ceil(y1)) + 1 - r.y;
        p.bounds = Intersection(r, clip);
    }
    return p;
}

uint64_t Renderer::Signature() const {
    // Everything that reaches the output: size, colours, and each graphic's piece in order.
    uint64_t h = HASH_SEED;
    const int size[2] = {width_, height_};
    Mix(h, size, sizeof size);
    Mix(h, &background, sizeof background);
    Mix(h, &barColor, sizeof barColor);
    for (const Piece& p : pieces_) Mix(h, &p.hash, sizeof p.hash);
    return h;
}

void Renderer::FindDirty() {
    full_ = true;
    dirty_ = {};
    if (!targets_ || !submitted_ || !frameValid_ || width_ != lastWidth_ ||
        height_ != lastHeight_ || !SameColor(background, lastBackground_) ||
        !SameColor(barColor, lastBars_)) {
        return;
    }
    // A graphic that changed redraws where it was and where it is now. With as many graphics as
    // before they are compared one by one; otherwise the run between the common first and last
    // ones is what changed (a graphic came or went there).
    SDL_Rect d{};
    const std::vector<Piece>& a = lastPieces_;
    const std::vector<Piece>& b = pieces_;
    if (a.size() == b.size()) {
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].hash != b[i].hash) d = Union(d, Union(a[i].bounds, b[i].bounds));
        }
    } else {
        size_t head = 0;
        const size_t shorter = std::min(a.size(), b.size());
        while (head < shorter && a[head].hash == b[head].hash) ++head;
        size_t tail = 0;
        while (tail < shorter - head &&
               a[a.size() - 1 - tail].hash == b[b.size() - 1 - tail].hash) {
            ++tail;
        }
        for (size_t i = head; i + tail < a.size(); ++i) d = Union(d, a[i].bounds);
        for (size_t i = head; i + tail < b.size(); ++i) d = Union(d, b[i].bounds);
    }
    d = Intersection(d, SDL_Rect{0, 0, width_, height_});
    const float share = static_cast<float>(d.w) * static_cast<float>(d.h) /
                        (static_cast<float>(width_) * static_cast<float>(height_));
    if (share > PARTIAL_LIMIT) return;
    dirty_ = d;
    full_ = false;
}

bool Renderer::PrepareTargets() {
    if (!targets_) return false;
    // A new hold keeps the frame last sent: the kept frame becomes the held picture (the frame
    // is drawn whole into the other texture).
    if (holdDrawn_ != 0 && holdDrawn_ != heldHold_) {
        if (frame_ && frameValid_) {
            std::swap(frame_, held_);
            heldValid_ = true;
        } else {
            heldValid_ = false;
        }
        heldHold_ = holdDrawn_;
        frameValid_ = false;
        full_ = true;
    }
    // A held picture no longer drawn is let go.
    if (holdDrawn_ == 0 && held_) ReleaseHeld();
    if (frame_ && (frameWidth_ != width_ || frameHeight_ != height_)) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    if (!frame_) {
        frame_ = SDL_CreateTexture(sdl_, frameFormat_, SDL_TEXTUREACCESS_TARGET, width_, height_);
        frameValid_ = false;
        if (!frame_) {
            // Drawn straight to the output from now on: whole frames, no held pictures.
            Log::Warning(std::string("renderer: cannot keep the frame in a texture (") +
                         SDL_GetError() + "); drawing whole frames");
            targets_ = false;
            ReleaseHeld();
            return false;
        }
        frameWidth_ = width_;
        frameHeight_ = height_;
        // Copied pixel for pixel: no filtering to pay for.
        SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    }
    if (!frameValid_) full_ = true;
    return SDL_SetRenderTarget(sdl_, frame_) == 0;
}

void Renderer::ReleaseHeld() {
    if (held_) SDL_DestroyTexture(held_);
    held_ = nullptr;
    heldHold_ = 0;
    heldValid_ = false;
}

bool Renderer::DrawHeldFrame(unsigned hold, float alpha) {
    if (hold == 0 || !targets_) return false;
    // The picture is there when this hold keeps one already, or when it begins now and a frame
    // was sent at this size.
    const bool kept =
        hold == heldHold_ ? heldValid_ && held_ != nullptr : frame_ != nullptr && frameValid_;
    if (!kept) return false;
    Flush();
    holdDrawn_ = hold;
    Command c{Command::Kind::Held};
    c.alpha = Channel(alpha);
    c.mark = indices_.size();
    commands_.push_back(c);
    return true;
}

void Renderer::Submit() {
    drawCalls_ = 0;
    const bool kept = PrepareTargets();
    const bool partial = kept && !full_;
    const SDL_Rect whole{0, 0, width_, height_};
    redrawn_ = partial ? dirty_ : whole;
    if (!partial || !Empty(dirty_)) {
        // A part is redrawn from the bars and the background up, clipped to its box.
        SDL_RenderSetClipRect(sdl_, partial ? &dirty_ : nullptr);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, Channel(barColor.r), Channel(barColor.g), Channel(barColor.b),
                               255);
        if (partial) {
            SDL_RenderFillRect(sdl_, &dirty_);
        } else {
            SDL_RenderClear(sdl_);
        }
        SDL_SetRenderDrawColor(sdl_, Channel(background.r), Channel(background.g),
                               Channel(background.b), 255);
        SDL_RenderFillRect(sdl_, &canvasClip_);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        drawCalls_ += 2;
        if (partial) {
            SubmitPieces();
        } else {
            SubmitCommands();
        }
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (kept) {
        // The kept frame goes to the output.
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl_, frame_, nullptr, nullptr);
        ++drawCalls_;
        frameValid_ = true;
    }
    text_.EndFrame();
    last_ = prepared_;
    submitted_ = true;
    lastPieces_.swap(pieces_);
    lastWidth_ = width_;
    lastHeight_ = height_;
    lastBackground_ = background;
    lastBars_ = barColor;
}

void Renderer::SubmitCommands() {
    for (const Command& c : commands_) {
        if (c.kind == Command::Kind::Clip) {
            SDL_RenderSetClipRect(sdl_, &c.clip);
        } else if (c.kind == Command::Kind::Shapes) {
            SubmitShapes(c.first, c.count);
            ++drawCalls_;
        } else {
            SubmitStep(c);
        }
    }
}

void Renderer::SubmitPieces() {
    // Only the graphics that reach into the box are drawn, each clipped to its own clip inside
    // the box, its triangles and steps in the order they were recorded.
    SDL_Rect current{};
    for (const Piece& p : pieces_) {
        if (!SDL_HasIntersection(&p.bounds, &dirty_)) continue;
        const SDL_Rect clip = Intersection(p.clip, dirty_);
        if (Empty(clip)) continue;
        if (!SDL_RectEquals(&clip, &current)) {
            SDL_RenderSetClipRect(sdl_, &clip);
            current = clip;
        }
        size_t cursor = p.firstIndex;
        for (size_t k = p.firstCommand; k < p.endCommand; ++k) {
            const Command& c = commands_[k];
            if (c.kind != Command::Kind::Text && c.kind != Command::Kind::Held) continue;
            if (c.mark > cursor) {
                SubmitShapes(cursor, c.mark - cursor);
                ++drawCalls_;
                cursor = c.mark;
            }
            SubmitStep(c);
        }
        if (p.endIndex > cursor) {
            SubmitShapes(cursor, p.endIndex - cursor);
            ++drawCalls_;
        }
    }
}

void Renderer::SubmitStep(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Held:
            if (held_ && heldValid_) {
                SDL_SetTextureBlendMode(held_, SDL_BLENDMODE_BLEND);
                SDL_SetTextureAlphaMod(held_, c.alpha);
                SDL_RenderCopy(sdl_, held_, nullptr, nullptr);
                ++drawCalls_;
            }
            break;
        case Command::Kind::Text:
            SDL_SetTextureColorMod(c.text->texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.text->texture, c.color.a);
            if (std::fabs(c.rotation) < 0.01f) {
                // Upright text takes the plain copy, which every renderer does fastest.
                SDL_RenderCopyF(sdl_, c.text->texture, nullptr, &c.dst);
            } else {
                SDL_FPoint pivot{0, 0};
                SDL_RenderCopyExF(sdl_, c.text->texture, nullptr, &c.dst, -c.rotation, &pivot,
                                  SDL_FLIP_NONE);
            }
            ++drawCalls_;
            break;
        default:
            break;
    }
}

SDL_Rect Renderer::ClipTo(const RectMask* mask) {
    Command c{Command::Kind::Clip};
    if (!mask) {
        c.clip = canvasClip_;
        commands_.push_back(c);
        return c.clip;
    }
    Rect w = mask->WorldBounds();
    Vec2 a = WorldToPixel({w.min.x, w.max.y});  // top-left in pixels
    Vec2 b = WorldToPixel({w.max.x, w.min.y});
    int x0 = std::max(canvasClip_.x, static_cast<int>(std::floor(a.x)));
    int y0 = std::max(canvasClip_.y, static_cast<int>(std::floor(a.y)));
    int x1 = std::min(canvasClip_.x + canvasClip_.w, static_cast<int>(std::ceil(b.x)));
    int y1 = std::min(canvasClip_.y + canvasClip_.h, static_cast<int>(std::ceil(b.y)));
    // An empty clip is one pixel off the canvas, so nothing shows.
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    c.clip = r;
    commands_.push_back(c);
    return r;
}

void Renderer::DrawMesh(const Mesh& mesh) {
    int base = static_cast<int>(vertices_.size());
    for (const auto& v : mesh.vertices) {
        Vec2 p = WorldToPixel(v.pos);
        vertices_.push_back(
            {{p.x, p.y},
             {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
             {0, 0}});
    }
    for (int i : mesh.indices) indices_.push_back(base + i);
}

void Renderer::Flush() {
    if (indices_.size() == flushed_) return;
    Command c{Command::Kind::Shapes};
    c.first = flushed_;
    c.count = indices_.size() - flushed_;
    commands_.push_back(c);
    flushed_ = indices_.size();
}

void Renderer::SubmitShapes(size_t first, size_t count) {
    const int* idx = indices_.data() + first;
    if (software_) {
        // SDL's software path takes two consecutive triangles that share an edge and have
        // axis-aligned sides for a rectangle without checking the fourth corner, and fills that
        // rectangle (a rotated square comes out as two squares). A clear, empty triangle after
        // each one keeps any two real triangles from being taken as a pair.
        expanded_.clear();
        expanded_.reserve(count * 2);
        for (size_t t = 0; t + 2 < count; t += 3) {
            for (size_t k = 0; k < 3; ++k) {
                expanded_.push_back(vertices_[static_cast<size_t>(idx[t + k])]);
            }
            SDL_Vertex gap = expanded_[expanded_.size() - 3];
            gap.color.a = 0;
            expanded_.insert(expanded_.end(), {gap, gap, gap});
        }
        SDL_RenderGeometry(sdl_, nullptr, expanded_.data(), static_cast<int>(expanded_.size()),
                           nullptr, 0);
    } else {
        SDL_RenderGeometry(sdl_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), idx,
                           static_cast<int>(count));
    }
}

void Renderer::DrawText(const TextRun& run) {
    float pxSize = run.size * run.scale.y * PixelsPerUnit();
    int px = static_cast<int>(std::lround(pxSize));
    if (px < 1 || run.text.empty() || run.color.a <= 0) return;
    const TextCache::Entry* e = text_.Get(run.text, run.face, run.bold, px);
    if (!e) return;
    // Shapes queued before this line are drawn first, so the order is kept.
    Flush();
    float k = pxSize / static_cast<float>(px);
    float sx = run.scale.y > 0 ? run.scale.x / run.scale.y : 1;
    Vec2 o = WorldToPixel(run.origin);
    Command c{Command::Kind::Text};
    c.mark = indices_.size();
    c.text = e;
    c.key = HASH_SEED;
    Mix(c.key, run.text.data(), run.text.size());
    const int style[3] = {static_cast<int>(run.face), run.bold ? 1 : 0, px};
    Mix(c.key, style, sizeof style);
    c.dst = {o.x, o.y, e->width * k * sx, e->height * k};
    c.color = {Channel(run.color.r), Channel(run.color.g), Channel(run.color.b),
               Channel(run.color.a)};
    c.rotation = run.rotation;
    commands_.push_back(c);
}

}  // namespace engine
