#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/Mesh.h"

namespace engine {

// What the widgets draw through: coloured triangles in world space and lines of text. The
// renderer implements it over SDL; tests can implement it to see what a frame would draw.
// Painting reads the scene and changes nothing in it.
class Painter {
  public:
    // One line of text placed in world space.
    struct TextRun {
        // The UTF-8 text of the line (no line breaks).
        std::string text;
        // Face and weight.
        FontFace face = FontFace::Sans;
        bool bold = false;
        // Font size in the label's local units.
        float size = 0;
        // Colour with the group alpha already applied.
        Color color;
        // World position of the line's top-left corner.
        Vec2 origin;
        // World rotation in degrees (counter-clockwise).
        float rotation = 0;
        // World units per local unit along x and y.
        Vec2 scale{1, 1};
        // Width of the line in local units, as measured by the layout.
        float width = 0;
    };

    virtual ~Painter() = default;
    // Output pixels per world unit, used to size smoothed edges and to pick text resolution.
    virtual float PixelsPerUnit() const = 0;
    // Draws triangles given in world units.
    virtual void DrawMesh(const Mesh& mesh) = 0;
    // Draws one line of text.
    virtual void DrawText(const TextRun& run) = 0;
    // Draws, over what is drawn so far, the picture the output showed when the hold numbered
    // `hold` began (the last frame sent before it was first drawn), at the given opacity; false
    // when there is no such picture (nothing was shown yet, or this painter keeps none), so the
    // caller draws a stand-in. One hold at a time: a new number replaces the picture kept.
    virtual bool DrawHeldFrame(unsigned /*hold*/, float /*alpha*/) { return false; }
};

}  // namespace engine
