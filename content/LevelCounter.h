#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "content/SubworldVerseCounts.h"

// The level catalogue, the built-in record "levels": one entry per world, index = world.
struct LevelCounter {
    // The record's type name in the resource pack.
    static constexpr std::string_view TYPE = "LevelCounter";
    // The catalogue's resource path.
    static constexpr std::string_view PATH = "levels";

    // The subworld level counts of each world.
    std::vector<SubworldVerseCounts> worlds;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelCounter, worlds)
};
