#pragma once

namespace engine {

// The faces text can be set in: a serif face for verse text and titles, a sans face for the
// interface. FontLibrary maps each to a font family found through fontconfig.
enum class FontFace { Serif, Sans };

}  // namespace engine
