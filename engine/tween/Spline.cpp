/*
 * Evaluates a smooth curve that runs through all its points. The constructor pads the list with
 * one control point at each end, so At can read four neighbours for any segment; Sample and Length
 * are built on At.
 */
#include "engine/tween/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

Spline::Spline(std::vector<Vec2> points) : points_(std::move(points)) {
    size_t k = points_.size();
    // An empty list becomes one default point, so points_ is never empty and At has a point to
    // return.
    if (k == 0) points_.push_back({}), k = 1;
    if (k == 1) {
        extended_ = {points_[0], points_[0], points_[0], points_[0]};
        return;
    }
    Vec2 first = points_.front(), last = points_.back();
    Vec2 d = first - last;
    bool closed = d.x * d.x + d.y * d.y < 1e-10f;
    // In a loop the end point is stored twice, so the neighbour across the seam is one step
    // further in.
    Vec2 front = closed ? points_[k - 2] : first * 2 - points_[1];
    Vec2 back = closed ? points_[1] : last * 2 - points_[k - 2];
    extended_.reserve(k + 2);
    extended_.push_back(front);
    extended_.insert(extended_.end(), points_.begin(), points_.end());
    extended_.push_back(back);
}

Vec2 Spline::At(float t) const {
    int k = static_cast<int>(points_.size());
    if (k == 1) return points_[0];
    t = std::clamp(t, 0.0f, 1.0f);
    // The cap keeps t = 1 inside the last segment: with k = 4 the floor gives 3, s becomes 2 and u
    // becomes 1, and s + 3 = 5 is the last extended index.
    int s = std::min(static_cast<int>(std::floor(t * (k - 1))), k - 2);
    float u = t * (k - 1) - s;
    const Vec2& a = extended_[s];
    const Vec2& b = extended_[s + 1];
    const Vec2& c = extended_[s + 2];
    const Vec2& d = extended_[s + 3];
    Vec2 r = ((a * -1 + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) +
              (c - a) * u + b * 2) *
             0.5f;
    return r;
}

std::vector<Vec2> Spline::Sample(int n) const {
    std::vector<Vec2> out;
    if (n <= 0) return out;
    out.reserve(n);
    for (int i = 1; i <= n; ++i) out.push_back(At(static_cast<float>(i) / n));
    return out;
}

float Spline::Length() const {
    float len = 0;
    Vec2 prev = At(0);
    for (int i = 1; i <= 64; ++i) {
        Vec2 p = At(i / 64.0f);
        len += Vec2::Distance(prev, p);
        prev = p;
    }
    return len;
}

}  // namespace engine
