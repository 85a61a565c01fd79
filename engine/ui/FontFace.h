#pragma once

namespace engine {

// The faces text can be set in: a serif face for verse text and titles, a sans face for the
// interface, the serif's small capitals (a face whose small letters are small capitals, for
// references), and faces made for Hebrew (set right to left, its points placed by HarfBuzz
// through SDL_ttf) and for Greek. FontLibrary maps each to a font family found through
// fontconfig.
enum class FontFace { Serif, Sans, SmallCaps, Hebrew, Greek };

// Number of faces.
inline constexpr int FONT_FACE_COUNT = 5;

}  // namespace engine
