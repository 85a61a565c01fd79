/*
 * Turns a family name and weight into a font file path, with one of two implementations chosen at
 * compile time. Under Emscripten, Match scans the given folders into a list that lasts until
 * Shutdown and picks from it by name; elsewhere it registers the folders with fontconfig and lets
 * that choose. Both remember which folders they have handled, so repeated calls do not load them
 * again. Both may return a font of another family, so the caller has to compare matchedFamily with
 * what it asked for.
 */
#include "engine/ui/FontMatcher.h"

#include <set>

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#else
#include <fontconfig/fontconfig.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// One font file of a folder with the names it gives itself.
struct FontFile {
    std::string path;
    std::string family;
    bool bold = false;
};

struct Scanned {
    std::set<std::string> folders;
    std::vector<FontFile> files;
};

Scanned& Scan() {
    static Scanned* s = new Scanned;
    return *s;
}

// Reads the family and style of every .ttf/.otf file of a folder (once per folder).
void ScanFolder(const std::string& folder) {
    Scanned& s = Scan();
    // The folder is marked before it is read, so an unreadable one is warned about once and not
    // tried again until Shutdown.
    if (!s.folders.insert(folder).second) return;
    std::error_code ec;
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = Lower(entry.path().extension().string());
        if (ext == ".ttf" || ext == ".otf") paths.push_back(entry.path().string());
    }
    if (ec) {
        Log::Warning("fonts: cannot read the font folder " + folder);
        return;
    }
    // Directory order is unspecified; sorting keeps the choice between equally good files the same
    // from run to run.
    std::sort(paths.begin(), paths.end());
    // SDL_ttf may not be running yet at this point, so it is started just for the scan and stopped
    // again only if it was started here.
    bool ownTtf = TTF_WasInit() == 0;
    if (ownTtf && TTF_Init() != 0) return;
    for (const std::string& path : paths) {
        TTF_Font* font = TTF_OpenFont(path.c_str(), 12);
        if (!font) {
            Log::Warning("fonts: cannot open " + path + ": " + TTF_GetError());
            continue;
        }
        // Both names belong to the open font, so they are used or copied before TTF_CloseFont.
        const char* family = TTF_FontFaceFamilyName(font);
        const char* style = TTF_FontFaceStyleName(font);
        FontFile f{path, family ? family : "", false};
        // Any style containing "bold" counts, so "SemiBold" and "Bold Italic" are bold too.
        f.bold = style && Lower(style).find("bold") != std::string::npos;
        s.files.push_back(f);
        TTF_CloseFont(font);
    }
    if (ownTtf) TTF_Quit();
}

}  // namespace

std::string FontMatcher::Match(const std::vector<std::string>& folders, const std::string& family,
                               bool bold, std::string& matchedFamily) {
    for (const std::string& folder : folders) ScanFolder(folder);
    const std::vector<FontFile>& files = Scan().files;
    if (files.empty()) return "";
    // The family's file of the asked weight, else any of the family, else the first regular
    // font at all (the nearest there is).
    const FontFile* best = nullptr;
    for (const FontFile& f : files) {
        // A prefix match ignoring case, the same test FontLibrary applies to the returned name.
        if (Lower(f.family).rfind(Lower(family), 0) != 0) continue;
        if (f.bold == bold) {
            best = &f;
            break;
        }
        // Remembers the first file of the family in the other weight, while the loop goes on
        // looking for the asked one.
        if (!best) best = &f;
    }
    if (!best) {
        auto regular =
            std::find_if(files.begin(), files.end(), [](const FontFile& f) { return !f.bold; });
        best = regular != files.end() ? &*regular : &files.front();
    }
    matchedFamily = best->family;
    return best->path;
}

void FontMatcher::Shutdown() {
    Scan() = Scanned{};
}

#else

namespace {
// Folders fontconfig has been told of since it was last loaded.
std::set<std::string>& AddedFolders() {
    static std::set<std::string>* added = new std::set<std::string>;
    return *added;
}
}  // namespace

std::string FontMatcher::Match(const std::vector<std::string>& folders, const std::string& family,
                               bool bold, std::string& matchedFamily) {
    if (!FcInit()) return "";
    for (const std::string& dir : folders) {
        // Adding a folder once is enough until FcFini drops it; marking it first also limits the
        // warning to one.
        if (!AddedFolders().insert(dir).second) continue;
        if (!FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(dir.c_str()))) {
            Log::Warning("fonts: cannot read the font folder " + dir);
        }
    }
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
    // Fontconfig requires both substitutions before FcFontMatch: the configured rules first, then
    // defaults for whatever the pattern still leaves unset.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        // The returned string belongs to the match pattern, so it is copied before
        // FcPatternDestroy.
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

void FontMatcher::Shutdown() {
    // Fontconfig's own tables go too; the next match loads them, and the folders, again.
    FcFini();
    AddedFolders().clear();
}

#endif

}  // namespace engine
