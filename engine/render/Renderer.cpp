#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/input/Camera.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

namespace {
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, int width, int height) : sdl_(sdl), text_(sdl) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SetOutputSize(width, height);
}

void Renderer::SetOutputSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    scale_ = std::min(width_ / Camera::CANVAS_WIDTH, height_ / Camera::CANVAS_HEIGHT);
    offset_ = {(width_ - Camera::CANVAS_WIDTH * scale_) * 0.5f,
               (height_ - Camera::CANVAS_HEIGHT * scale_) * 0.5f};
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
    canvasClip_ = {static_cast<int>(std::floor(offset_.x)), static_cast<int>(std::floor(offset_.y)),
                   static_cast<int>(std::ceil(Camera::CANVAS_WIDTH * scale_)),
                   static_cast<int>(std::ceil(Camera::CANVAS_HEIGHT * scale_))};
    DrawOrder::Collect(order_, &masks_);
    const RectMask* clip = nullptr;
    ClipTo(nullptr);
    for (size_t i = 0; i < order_.size(); ++i) {
        if (masks_[i] != clip) {
            Flush();
            clip = masks_[i];
            ClipTo(clip);
        }
        order_[i]->Paint(*this);
    }
    Flush();
    prepared_ = Signature();
    return !submitted_ || prepared_ != last_;
}

uint64_t Renderer::Signature() const {
    // A multiply-rotate hash, eight bytes a step, over everything that reaches the output: size,
    // colours, vertices, indices and the recorded steps (text by its cached texture, placement
    // and tint).
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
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
    };
    const int size[2] = {width_, height_};
    mix(size, sizeof size);
    mix(&background, sizeof background);
    mix(&barColor, sizeof barColor);
    static_assert(sizeof(SDL_Vertex) == 20, "vertices are hashed as packed bytes");
    mix(vertices_.data(), vertices_.size() * sizeof(SDL_Vertex));
    mix(indices_.data(), indices_.size() * sizeof(int));
    for (const Command& c : commands_) {
        mix(&c.kind, sizeof c.kind);
        switch (c.kind) {
            case Command::Kind::Clip:
                mix(&c.clip, sizeof c.clip);
                break;
            case Command::Kind::Shapes:
                mix(&c.first, sizeof c.first);
                mix(&c.count, sizeof c.count);
                break;
            case Command::Kind::Text:
                mix(&c.text, sizeof c.text);
                mix(&c.dst, sizeof c.dst);
                mix(&c.color, sizeof c.color);
                mix(&c.rotation, sizeof c.rotation);
                break;
        }
    }
    return h;
}

void Renderer::Submit() {
    drawCalls_ = 0;
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, Channel(barColor.r), Channel(barColor.g), Channel(barColor.b),
                           255);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawColor(sdl_, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_RenderFillRect(sdl_, &canvasClip_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    drawCalls_ += 2;
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Command::Kind::Clip:
                SDL_RenderSetClipRect(sdl_, &c.clip);
                break;
            case Command::Kind::Shapes:
                SubmitShapes(c);
                ++drawCalls_;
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
        }
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    text_.EndFrame();
    last_ = prepared_;
    submitted_ = true;
}

void Renderer::ClipTo(const RectMask* mask) {
    Command c{Command::Kind::Clip};
    if (!mask) {
        c.clip = canvasClip_;
        commands_.push_back(c);
        return;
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

void Renderer::SubmitShapes(const Command& c) {
    const int* idx = indices_.data() + c.first;
    if (software_) {
        // SDL's software path takes two consecutive triangles that share an edge and have
        // axis-aligned sides for a rectangle without checking the fourth corner, and fills that
        // rectangle (a rotated square comes out as two squares). A clear, empty triangle after
        // each one keeps any two real triangles from being taken as a pair.
        expanded_.clear();
        expanded_.reserve(c.count * 2);
        for (size_t t = 0; t + 2 < c.count; t += 3) {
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
                           static_cast<int>(c.count));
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
    c.text = e;
    c.dst = {o.x, o.y, e->width * k * sx, e->height * k};
    c.color = {Channel(run.color.r), Channel(run.color.g), Channel(run.color.b),
               Channel(run.color.a)};
    c.rotation = run.rotation;
    commands_.push_back(c);
}

}  // namespace engine
