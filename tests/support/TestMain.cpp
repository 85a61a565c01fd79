// The main of every test program: quiet logs (tests read them through engine::Log) and no
// window or sound device unless a test asks for one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "platform/net/Services.h"

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("VELMORA_TEST_VERBOSE")) engine::Log::SetEcho(false);
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    // Fonts opened by text measuring and drawing are closed, so leak checks see only real leaks.
    engine::FontLibrary::Shutdown();
    // The services' threads end before the process does, as they do when the game quits.
    platform::Services::Shutdown();
    return result;
}
