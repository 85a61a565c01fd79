#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// A uniform Catmull-Rom curve through a list of points. The ends are extended by mirroring the
// second point through the first (and the second-to-last through the last); a list whose first
// and last points coincide is closed into a loop instead.
class Spline {
  public:
    // A curve through the given points (at least one).
    explicit Spline(std::vector<Vec2> points);
    // The point at t from 0 (first point) to 1 (last point).
    Vec2 At(float t) const;
    // Samples t = i/n for i = 1..n (t = 0 is not sampled).
    std::vector<Vec2> Sample(int n) const;
    // Length of the curve, measured over 64 straight pieces.
    float Length() const;

  private:
    std::vector<Vec2> points_;
    std::vector<Vec2> extended_;
};

}  // namespace engine
