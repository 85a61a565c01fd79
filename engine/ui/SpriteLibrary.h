#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Rect.h"

namespace engine {

// Named pictures drawn by code: each sprite adds triangles for a box (a square fitted into the
// image's rectangle). A few interface symbols are built in ("check", "cross", "plus", "minus",
// "arrow_left", "arrow_right", "arrow_up", "arrow_down", "play", "pause", "star", "heart", "lock",
// "menu", "home", "dot", "bulb", "shuffle"); the game registers its own.
class SpriteLibrary {
  public:
    // Draws a sprite into mesh inside box, in colour, with smoothed edges `feather` wide.
    using DrawFn = std::function<void(Mesh& mesh, const Rect& box, Color color, float feather)>;

    // Registers (or replaces) a sprite.
    static void Register(const std::string& name, DrawFn draw);
    // True when a sprite of this name exists.
    static bool Has(const std::string& name);
    // Names of every sprite, sorted.
    static std::vector<std::string> Names();
    // Draws a sprite; an unknown name logs a warning once and draws nothing (returns false).
    static bool Draw(const std::string& name, Mesh& mesh, const Rect& box, Color color,
                     float feather);
};

}  // namespace engine
