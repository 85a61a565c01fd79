#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/ui/FontFace.h"

namespace engine {

// The fonts of the interface: each face (serif, sans) maps to a family that is found by name
// (FontMatcher: fontconfig on the desktop, the site's own files in a browser), in a regular and
// a bold weight, and opened through SDL_ttf at the pixel
// sizes asked for. SDL_ttf needs no window, so measuring works in headless runs too. A family
// that cannot be found falls back to the nearest font the matcher offers, with a log line; with no
// font at all, text measures as empty boxes one line high and draws nothing.
class FontLibrary {
  public:
    // Sets the family name looked up for a face ("EB Garamond", "DejaVu Sans" and "EB Garamond"
    // by default).
    static void SetFamily(FontFace face, const std::string& family);
    // Sets the families of a face in order of preference: the first one installed is used.
    static void SetFamilies(FontFace face, const std::vector<std::string>& families);
    // Makes the fonts of a folder (the program's own) known to the lookup, beside the system's.
    static void AddFontFolder(const std::string& folder);
    // The family name asked first for a face.
    static std::string Family(FontFace face);
    // The font file used for a face and weight ("" when no font could be found).
    static std::string FilePath(FontFace face, bool bold);
    // The font opened at a whole pixel size (at least 1), or null when there is no font.
    static TTF_Font* Font(FontFace face, bool bold, int pixelSize);

    // Width of one line of UTF-8 text at a size in local units.
    static float TextWidth(FontFace face, bool bold, float size, const std::string& text);
    // Distance from one baseline to the next at a size.
    static float LineHeight(FontFace face, bool bold, float size);
    // Height above the baseline at a size.
    static float Ascent(FontFace face, bool bold, float size);

    // Closes every font, SDL_ttf and fontconfig (the next use opens them again).
    static void Shutdown();
};

}  // namespace engine
