#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Mesh.h"

namespace engine {

// A filled picture in its object's rectangle: a procedural shape (rectangle, rounded rectangle,
// circle or ellipse, ring) or a named sprite of the SpriteLibrary, in its colour. A filled image
// shows only part of itself: fillAmount of its width or height (from the fill origin) or of a
// turn around its centre. The component's enabled flag hides it (and takes it out of hit tests).
class Image : public Graphic {
  public:
    // The shape drawn.
    enum class Shape { Rectangle, RoundedRectangle, Circle, Ring, Sprite };
    // How a filled image is cut.
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    // The shape drawn.
    Shape shape = Shape::Rectangle;
    // Corner radius of a rounded rectangle, in local units.
    float cornerRadius = 16;
    // Thickness of a ring, in local units.
    float ringThickness = 8;
    // Name of the sprite drawn when shape is Sprite.
    std::string sprite;
    // Keep a sprite square inside a non-square rectangle (true) or stretch it (false).
    bool preserveAspect = true;
    // How a filled image is cut (None: drawn whole).
    FillMethod fillMethod = FillMethod::None;
    // Part shown, 0 to 1.
    float fillAmount = 1;
    // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    // Radial fills run clockwise (true) or counter-clockwise.
    bool fillClockwise = true;

    // Builds the triangles of the image in local units (feather: width of smoothed edges).
    void BuildMesh(Mesh& mesh, float feather) const;
    void Paint(Painter& painter) const override;
    bool HitTest(Vec2 world) const override;
};

}  // namespace engine
