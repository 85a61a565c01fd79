/*
 * Builds joined texts, reports unreadable ones and computes the bend point of a flight path.
 */
#include "progress/CUtils.h"

#include <cmath>

#include "engine/core/Log.h"

void CUtils::ReportBadList(std::string_view values) {
    engine::Log::Warning("list text with a piece that is not a number ignored (" +
                         std::to_string(values.size()) + " characters)");
}

std::string CUtils::BuildStringFromList(const std::vector<std::string>& words, char separator) {
    return BuildStringFromCollection(words, separator);
}

engine::Vec2 CUtils::GetMiddlePoint(engine::Vec2 begin, engine::Vec2 end, float delta) {
    const engine::Vec2 d = end - begin;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // (-d.y, d.x) over the length is the unit normal: from (0,0) to (10,0) with delta 2 gives
    // (5,2). The threshold avoids dividing by nearly zero.
    if (length > 0.00001f) return begin + d / 2 + engine::Vec2(-d.y / length, d.x / length) * delta;
    return begin + d / 2;
}
