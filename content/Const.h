#pragma once

// Fixed numbers of the game's rules.
struct Const {
    // Coins charged for one hint.
    static constexpr int HINT_COST = 3;
};
