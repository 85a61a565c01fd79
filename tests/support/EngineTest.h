#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"

// A test fixture that starts every test from an empty engine (no scenes, no objects, time at
// zero) and offers a headless driver stepping 1/60 s frames.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::Clear();
    }
    void TearDown() override { engine::Engine::Reset(); }

    engine::HeadlessDriver driver;
};
