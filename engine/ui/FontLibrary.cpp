#include "engine/ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    bool ttfReady = false;
    bool ttfOwned = false;
    bool ttfFailed = false;
    std::string families[2] = {"EB Garamond", "DejaVu Sans"};
    // (face, bold) -> resolved file; absent until looked up.
    std::map<std::pair<int, bool>, std::string> files;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts;
};

// Kept for the whole run (never destroyed), so fonts stay valid while other statics go.
State& S() {
    static State* s = new State;
    return *s;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool EnsureTtf() {
    State& s = S();
    if (s.ttfReady) return true;
    if (s.ttfFailed) return false;
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            s.ttfFailed = true;
            Log::Error(std::string("fonts: SDL_ttf could not start: ") + TTF_GetError());
            return false;
        }
        s.ttfOwned = true;
    }
    s.ttfReady = true;
    return true;
}

// Asks fontconfig for the best file of a family and weight; reports the family it matched.
std::string Match(const std::string& family, bool bold, std::string& matchedFamily) {
    if (!FcInit()) return "";
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            path = reinterpret_cast<const char*>(file);
        }
        FcChar8* fam = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch && fam) {
            matchedFamily = reinterpret_cast<const char*>(fam);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return path;
}

int SizeKey(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}
}  // namespace

void FontLibrary::SetFamily(FontFace face, const std::string& family) {
    State& s = S();
    s.families[static_cast<int>(face)] = family;
    s.files.erase({static_cast<int>(face), false});
    s.files.erase({static_cast<int>(face), true});
    for (auto it = s.fonts.begin(); it != s.fonts.end();) {
        if (std::get<0>(it->first) == static_cast<int>(face)) {
            TTF_CloseFont(it->second);
            it = s.fonts.erase(it);
        } else {
            ++it;
        }
    }
}

std::string FontLibrary::Family(FontFace face) {
    return S().families[static_cast<int>(face)];
}

std::string FontLibrary::FilePath(FontFace face, bool bold) {
    State& s = S();
    auto key = std::make_pair(static_cast<int>(face), bold);
    auto it = s.files.find(key);
    if (it != s.files.end()) return it->second;
    const std::string& family = s.families[key.first];
    std::string matched;
    std::string path = Match(family, bold, matched);
    if (path.empty()) {
        Log::Error("fonts: no font found for \"" + family + "\"; text will not be drawn");
    } else if (Lower(matched).rfind(Lower(family), 0) != 0) {
        Log::Warning("fonts: family \"" + family + "\" is not installed; using \"" + matched +
                     "\" (" + path + ")");
    }
    s.files[key] = path;
    return path;
}

TTF_Font* FontLibrary::Font(FontFace face, bool bold, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    State& s = S();
    auto key = std::make_tuple(static_cast<int>(face), bold, pixelSize);
    auto it = s.fonts.find(key);
    if (it != s.fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    std::string path = FilePath(face, bold);
    if (!path.empty() && EnsureTtf()) {
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) Log::Error("fonts: cannot open " + path + ": " + TTF_GetError());
    }
    // A failed open is remembered too, so it is reported once.
    s.fonts[key] = font;
    return font;
}

float FontLibrary::TextWidth(FontFace face, bool bold, float size, const std::string& text) {
    if (text.empty() || size <= 0) return 0;
    int px = SizeKey(size);
    TTF_Font* font = Font(face, bold, px);
    if (!font) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w) * size / static_cast<float>(px);
}

float FontLibrary::LineHeight(FontFace face, bool bold, float size) {
    if (size <= 0) return 0;
    int px = SizeKey(size);
    TTF_Font* font = Font(face, bold, px);
    if (!font) return size * 1.2f;
    return static_cast<float>(TTF_FontLineSkip(font)) * size / static_cast<float>(px);
}

float FontLibrary::Ascent(FontFace face, bool bold, float size) {
    if (size <= 0) return 0;
    int px = SizeKey(size);
    TTF_Font* font = Font(face, bold, px);
    if (!font) return size;
    return static_cast<float>(TTF_FontAscent(font)) * size / static_cast<float>(px);
}

void FontLibrary::Shutdown() {
    State& s = S();
    for (auto& [key, font] : s.fonts) {
        if (font) TTF_CloseFont(font);
    }
    s.fonts.clear();
    if (s.ttfOwned) TTF_Quit();
    s.ttfReady = false;
    s.ttfOwned = false;
    // Fontconfig's own tables go too; the next lookup loads them again.
    FcFini();
}

}  // namespace engine
