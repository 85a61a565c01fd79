#pragma once

namespace engine {

// The faces text can be set in: a serif face for verse text and titles, a sans face for the
// interface, and the serif's small capitals (a face whose small letters are small capitals,
// for references). FontLibrary maps each to a font family found through fontconfig.
enum class FontFace { Serif, Sans, SmallCaps };

// Number of faces.
inline constexpr int FONT_FACE_COUNT = 3;

}  // namespace engine
