#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

// The level counts of one world of the catalogue: one entry per subworld, index = subworld.
struct SubworldVerseCounts {
    // Number of levels of each subworld.
    std::vector<int32_t> verseCounts;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SubworldVerseCounts, verseCounts)
};
