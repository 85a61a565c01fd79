#include "engine/ui/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/FontMatcher.h"

namespace engine {

namespace {
struct State {
    bool ttfReady = false;
    bool ttfOwned = false;
    bool ttfFailed = false;
    bool noShapingLogged = false;
    // Each face's families in order of preference.
    std::vector<std::string> families[FONT_FACE_COUNT] = {
        {"EB Garamond"}, {"DejaVu Sans"}, {"EB Garamond"}, {"DejaVu Sans"}, {"DejaVu Sans"}};
    // Folders of the program's own fonts.
    std::vector<std::string> folders;
    // (face, bold) -> resolved file; absent until looked up.
    std::map<std::pair<int, bool>, std::string> files;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts;
    // Each font file's bytes, read once: every size opens from memory instead of seeking and
    // reading through the file again (a face is opened at several sizes).
    std::map<std::string, std::vector<char>> bytes;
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

// The font of a file at a size, opened from the file's bytes (read at its first open).
TTF_Font* OpenFont(const std::string& path, int pixelSize) {
    State& s = S();
    auto it = s.bytes.find(path);
    if (it == s.bytes.end()) {
        std::vector<char> data;
        std::ifstream in(path, std::ios::binary);
        if (in) data.assign(std::istreambuf_iterator<char>(in), {});
        it = s.bytes.emplace(path, std::move(data)).first;
    }
    // A file that cannot be read whole is left to SDL_ttf, which tells why.
    if (it->second.empty()) return TTF_OpenFont(path.c_str(), pixelSize);
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : TTF_OpenFont(path.c_str(), pixelSize);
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

// Fonts open at whole pixels, so a size is rounded and kept at 1 or more: 15.4 gives 15, 0.3 gives
// 1.
int SizeKey(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Forgets the files and open fonts of a face, so the next use looks them up again.
void Forget(int face) {
    State& s = S();
    s.files.erase({face, false});
    s.files.erase({face, true});
    for (auto it = s.fonts.begin(); it != s.fonts.end();) {
        if (std::get<0>(it->first) == face) {
            if (it->second) TTF_CloseFont(it->second);
            it = s.fonts.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

void FontLibrary::SetFamily(FontFace face, const std::string& family) {
    SetFamilies(face, {family});
}

void FontLibrary::SetFamilies(FontFace face, const std::vector<std::string>& families) {
    // Ignoring an empty list keeps at least one family per face, which Family and FilePath rely on
    // when they call front().
    if (families.empty()) return;
    S().families[static_cast<int>(face)] = families;
    Forget(static_cast<int>(face));
}

void FontLibrary::AddFontFolder(const std::string& folder) {
    State& s = S();
    if (std::find(s.folders.begin(), s.folders.end(), folder) != s.folders.end()) return;
    s.folders.push_back(folder);
    // The new folder may hold a preferred family that was missing before, so each face has to be
    // looked up again.
    for (int face = 0; face < FONT_FACE_COUNT; ++face) Forget(face);
}

std::string FontLibrary::Family(FontFace face) {
    return S().families[static_cast<int>(face)].front();
}

std::string FontLibrary::FilePath(FontFace face, bool bold) {
    State& s = S();
    auto key = std::make_pair(static_cast<int>(face), bold);
    auto it = s.files.find(key);
    if (it != s.files.end()) return it->second;
    // The first family of the list that is installed; else fontconfig's nearest to the first.
    const std::vector<std::string>& families = s.families[key.first];
    std::string path, nearest, nearestFamily;
    for (const std::string& family : families) {
        std::string matched;
        std::string file = FontMatcher::Match(s.folders, family, bold, matched);
        if (file.empty()) continue;
        // The matcher may answer with another font, so a family counts as installed only when the
        // found name starts with the asked one, ignoring case: "EB Garamond 12" passes for "EB
        // Garamond", "DejaVu Serif" does not.
        if (Lower(matched).rfind(Lower(family), 0) == 0) {
            path = file;
            break;
        }
        if (nearest.empty()) {
            nearest = file;
            nearestFamily = matched;
        }
    }
    if (path.empty() && nearest.empty()) {
        Log::Error("fonts: no font found for \"" + families.front() + "\"; text will not be drawn");
    } else if (path.empty()) {
        Log::Warning("fonts: family \"" + families.front() + "\" is not installed; using \"" +
                     nearestFamily + "\" (" + nearest + ")");
        path = nearest;
    }
    // An empty path is cached as well, so a missing font is logged once and not on each call.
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
        font = OpenFont(path, pixelSize);
        if (!font) Log::Error("fonts: cannot open " + path + ": " + TTF_GetError());
        // Hebrew runs right to left and its points are marks to place: both need the shaping
        // SDL_ttf does with HarfBuzz (without it the calls fail and text runs left to right).
        if (font && face == FontFace::Hebrew &&
            (TTF_SetFontDirection(font, TTF_DIRECTION_RTL) != 0 ||
             TTF_SetFontScriptName(font, "Hebr") != 0) && !s.noShapingLogged) {
            s.noShapingLogged = true;
            Log::Warning("fonts: SDL_ttf has no HarfBuzz; Hebrew is set left to right");
        }
        if (font && face == FontFace::Greek) TTF_SetFontScriptName(font, "Grek");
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
    // Scales the whole-pixel measurement back to the asked size: at 15.4 the font is opened at 15,
    // so a measured 150 becomes 150 * 15.4 / 15 = 154.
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
    // Fonts have to be closed before TTF_Quit, which shuts down the library they depend on.
    for (auto& [key, font] : s.fonts) {
        if (font) TTF_CloseFont(font);
    }
    s.fonts.clear();
    if (s.ttfOwned) TTF_Quit();
    s.ttfReady = false;
    s.ttfOwned = false;
    s.files.clear();
    FontMatcher::Shutdown();
}

}  // namespace engine
