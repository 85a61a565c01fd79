#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/ui/FontFace.h"

namespace engine {

// Rendered lines of text kept as textures, white on clear (tinted when drawn), keyed by text,
// face, weight and pixel size, so a still screen draws its labels without rasterising them
// again. Entries not used for a while are dropped, and the cache never holds more than a set
// number of textures.
class TextCache {
  public:
    // A cached texture and its size in pixels.
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };

    // A cache of textures made with the given renderer (not owned).
    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a line, rasterised now if it is not cached; null when it cannot be made.
    const Entry* Get(const std::string& text, FontFace face, bool bold, int pixelSize);
    // Marks the end of a frame: drops entries unused for too long.
    void EndFrame();
    // Drops every texture.
    void Clear();
    // Number of cached textures.
    size_t Size() const { return entries_.size(); }
    // Lines rasterised in the last finished frame.
    int rasterisedLastFrame() const { return lastRasterised_; }

    // Frames an unused texture is kept.
    static constexpr long KEEP_FRAMES = 600;
    // Most textures kept at once.
    static constexpr size_t MAX_ENTRIES = 2048;

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;
    long frame_ = 0;
    int rasterised_ = 0;
    int lastRasterised_ = 0;
};

}  // namespace engine
