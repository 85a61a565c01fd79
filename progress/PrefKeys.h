#pragma once

// Names of preference keys shared by several classes.
struct PrefKeys {
    // Key of the coin balance.
    static constexpr const char* CURRENCY = "coins";
};
