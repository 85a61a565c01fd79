/*
 * Makes an SDL texture for a line of text on its first request and returns the same entry on later
 * ones. Get stamps each entry it finds or adds with the current frame number; EndFrame advances
 * that number and picks what to destroy by those stamps. A returned pointer survives other lines
 * being added, but not an EndFrame or Clear that drops its entry.
 */
#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

TextCache::~TextCache() {
    Clear();
}

void TextCache::Clear() {
    for (auto& [k, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    entries_.clear();
}

const TextCache::Entry* TextCache::Get(const std::string& text, FontFace face, bool bold,
                                       int pixelSize) {
    key_.clear();
    // The face letter ends the digits, so size and text cannot run together: size 24, face value
    // 0, bold, "Hi" gives "24abHi".
    key_.append(std::to_string(pixelSize));
    key_.push_back(static_cast<char>('a' + static_cast<int>(face)));
    key_.push_back(bold ? 'b' : 'r');
    key_.append(text);
    auto it = entries_.find(key_);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        // A line that failed before is stored without a texture, so it gives null here instead of
        // being tried again each frame.
        return it->second.texture ? &it->second : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    TTF_Font* font = FontLibrary::Font(face, bold, pixelSize);
    if (font) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) {
            e.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.width = s->w;
            e.height = s->h;
            SDL_FreeSurface(s);
            if (e.texture) {
                SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            } else {
                Log::Error(std::string("text: cannot make a texture: ") + SDL_GetError());
            }
        }
        ++rasterised_;
    }
    auto& slot = entries_[key_];
    slot = e;
    return slot.texture ? &slot : nullptr;
}

void TextCache::EndFrame() {
    ++frame_;
    lastRasterised_ = rasterised_;
    rasterised_ = 0;
    bool over = entries_.size() > MAX_ENTRIES;
    // Within the limit, a sweep runs every 60th frame: an entry last used in frame 10 expires at
    // 611 and goes at 660.
    if (!over && frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > KEEP_FRAMES) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    if (entries_.size() <= MAX_ENTRIES) return;
    // Still too many: drop the least recently used.
    std::vector<std::pair<long, std::string>> ages;
    ages.reserve(entries_.size());
    for (auto& [k, e] : entries_) ages.push_back({e.lastUsed, k});
    std::sort(ages.begin(), ages.end());
    // With 2050 entries left, the two with the oldest stamps go; equal stamps fall back to key
    // order.
    size_t drop = entries_.size() - MAX_ENTRIES;
    for (size_t i = 0; i < drop; ++i) {
        auto it = entries_.find(ages[i].second);
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
}

}  // namespace engine
