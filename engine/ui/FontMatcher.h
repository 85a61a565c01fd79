#pragma once

#include <string>
#include <vector>

namespace engine {

// Finds the font file for a family and weight. On the desktop it asks fontconfig (the system's
// fonts and the program's own font folders); in the browser, which has no fontconfig, it looks
// only in the program's own folders (the site's data file), reading each font's family and style
// names through SDL_ttf. Either way a family that is not there gives the nearest font with the
// family it really is, and nothing at all gives "".
class FontMatcher {
  public:
    // The best file for the family and weight; matchedFamily is set to the family found.
    static std::string Match(const std::vector<std::string>& folders, const std::string& family,
                             bool bold, std::string& matchedFamily);
    // Releases what matching loaded (fontconfig's tables, the folder scans); the next match
    // loads it again.
    static void Shutdown();
};

}  // namespace engine
