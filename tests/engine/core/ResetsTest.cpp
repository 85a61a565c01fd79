// The registry of resets: every registered reset runs, the objects' stage before the state's,
// each stage in registration order.
#include "engine/core/Resets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Registrations live as long as the program, so they record into a static log only.
std::string& Ran() {
    static std::string ran;
    return ran;
}

TEST(ResetsTest, ObjectsGoFirstThenStateInRegistrationOrder) {
    const size_t before = engine::Resets::Count();
    static const engine::Resets::Entry first{[] { Ran() += "a"; }};
    static const engine::Resets::Entry objects{[] { Ran() += "O"; },
                                               engine::Resets::Stage::Objects};
    static const engine::Resets::Entry second{[] { Ran() += "b"; }};
    EXPECT_EQ(engine::Resets::Count(), before + 3);

    Ran().clear();
    engine::Resets::RunAll();
    EXPECT_EQ(Ran(), "Oab");
    Ran().clear();
    engine::Resets::RunAll();
    EXPECT_EQ(Ran(), "Oab");
}

}  // namespace
