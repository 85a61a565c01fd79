#pragma once

#include <array>
#include <cstdint>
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
    // Every level that holds two verses, as {world, subworld, level} in catalogue order (a
    // verse with too few words of its own is played with the next): what counts verses rather
    // than levels reads it instead of loading every record.
    std::vector<std::array<int32_t, 3>> twoVerseLevels;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelCounter, worlds, twoVerseLevels)
};
