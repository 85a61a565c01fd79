#pragma once

#include <cstddef>

#include "engine/ui/Painter.h"

// A painter that counts what a screen submits for drawing without rasterising it, so a benchmark
// measures recording a frame apart from the renderer.
class NullPainter : public engine::Painter {
  public:
    // One unit is a hundred pixels.
    float PixelsPerUnit() const override { return 100; }
    // Counts the mesh's vertices.
    void DrawMesh(const engine::Mesh& m) override { vertices += m.vertices.size(); }
    // Counts the run's bytes.
    void DrawText(const TextRun& run) override { glyphs += run.text.size(); }
    // Vertices submitted so far.
    size_t vertices = 0;
    // Text bytes submitted so far.
    size_t glyphs = 0;
};
