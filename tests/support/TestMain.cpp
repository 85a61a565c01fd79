// The main of every test program: quiet logs (tests read them through engine::Log) and no
// window or sound device unless a test asks for one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("VELMORA_TEST_VERBOSE")) engine::Log::SetEcho(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
