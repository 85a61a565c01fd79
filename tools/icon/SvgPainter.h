#pragma once

#include <sstream>
#include <string>

#include "engine/ui/Painter.h"

// A painter that writes what a frame draws as SVG shapes instead of pixels, so the application
// icon has a scalable form drawn by the game's own widgets. Solid triangles become filled paths
// (one per mesh and colour); the feathered fringes the pixel renderer uses for smooth edges are
// left out, since an SVG renderer smooths its own edges. Text becomes text elements in the
// face's family. Canvas pixels are SVG units, with y pointing down.
class SvgPainter : public engine::Painter {
  public:
    float PixelsPerUnit() const override { return 100; }
    void DrawMesh(const engine::Mesh& mesh) override;
    void DrawText(const TextRun& run) override;
    // The document showing the square of the given side centred on the canvas.
    std::string Document(float side) const;

  private:
    std::ostringstream body_;
};
