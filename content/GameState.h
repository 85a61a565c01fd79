#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Resets.h"

// The state the scenes hand to each other: the level being (or about to be) played and the
// cached classic-mode unlock position. Set once at start-up; scene loads leave it alone (a fresh
// start in the same process sets it back). The unlock fields hold -1 until the preference
// accessors first read them.
struct GameState {
    // World of the current level.
    static inline int32_t currentWorld = 0;
    // Subworld of the current level.
    static inline int32_t currentSubWorld = 0;
    // The current level.
    static inline int32_t currentLevel = 0;
    // Display name of the current subworld, set by the selection scenes.
    static inline std::string currentSubWorldName = "Subworld name";
    // Cached unlock position: world (-1 until read from the preferences).
    static inline int32_t unlockedWorld = -1;
    // Cached unlock position: subworld (-1 until read from the preferences).
    static inline int32_t unlockedSubWorld = -1;
    // Cached unlock position: level (-1 until read from the preferences).
    static inline int32_t unlockedLevel = -1;

  private:
    static inline const engine::Resets::Entry reset_{[] {
        currentWorld = currentSubWorld = currentLevel = 0;
        currentSubWorldName = "Subworld name";
        unlockedWorld = unlockedSubWorld = unlockedLevel = -1;
    }};
};
