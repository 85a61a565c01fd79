#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A level's address as a person types it ("W:S:L": world, subworld and level, 0-based). Parsing
// takes exactly three whole numbers from 0 that fit the game's 32-bit indices; anything else,
// a number past that range included, is no address (it never wraps to another level).
struct LevelAddress {
    int32_t world = 0;
    int32_t subWorld = 0;
    int32_t level = 0;

    // The address written as W:S:L, or nothing when the text is not one.
    static std::optional<LevelAddress> Parse(std::string_view text);
};
