/*
 * Gives each test its own temporary folder and resets the static state the progress code shares:
 * the preference store, the data folder root, the encryption switch, the clock, the cached unlock
 * position and the log. TearDown closes the store before it removes the folder. Derived fixtures
 * call this SetUp first and this TearDown last.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "content/GameState.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "progress/ActionTime.h"
#include "progress/SecurePrefs.h"

// Every progress test starts from an empty preference store and data folder in a temporary
// folder, with the default wrapper settings and encryption on.
class PrefsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array,
        // not a pointer to a literal.
        char pattern[] = "/tmp/velmora-progress-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
        engine::DataFolder::SetRoot(dir);
        SecurePrefs::SetSettings({});
        SecurePrefs::_useRijndael = true;
        ActionTime::SetClock(nullptr);
        // -1 marks a position as not read yet; a value left by an earlier test would hide the
        // stored one.
        GameState::unlockedWorld = GameState::unlockedSubWorld = GameState::unlockedLevel = -1;
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::PrefStore::Instance().Close();
        engine::PrefStore::Instance().DeleteAll();
        engine::DataFolder::SetRoot({});
        ActionTime::SetClock(nullptr);
        std::filesystem::remove_all(dir);
    }

    engine::PrefStore& Store() { return engine::PrefStore::Instance(); }

    std::filesystem::path dir;
};
