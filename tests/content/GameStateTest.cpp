#include <gtest/gtest.h>

#include "content/Const.h"
#include "content/GameState.h"

namespace {

// Runs first in this program (nothing else here writes GameState), so it sees the start values.
TEST(GameState, StartValues) {
    EXPECT_EQ(GameState::currentWorld, 0);
    EXPECT_EQ(GameState::currentSubWorld, 0);
    EXPECT_EQ(GameState::currentLevel, 0);
    EXPECT_EQ(GameState::currentSubWorldName, "Subworld name");
    EXPECT_EQ(GameState::unlockedWorld, -1);
    EXPECT_EQ(GameState::unlockedSubWorld, -1);
    EXPECT_EQ(GameState::unlockedLevel, -1);
    EXPECT_EQ(Const::HINT_COST, 3);
}

}  // namespace
