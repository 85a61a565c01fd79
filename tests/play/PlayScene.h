#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bots/VerseBot.h"
#include "content/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "platform/ads/AdNetwork.h"
#include "play/LineDrawer.h"
#include "play/LineWordEx.h"
#include "play/MainController.h"
#include "play/Pan.h"
#include "play/TextPreview.h"
#include "play/VerseInProgress.h"
#include "play/WordRegionEx.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "scenes/FreshStart.h"
#include "scenes/MainEx.h"
#include "scenes/SceneList.h"
#include "services/AdsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FixturePack.h"

// The real play scene on the sample fixture pack, with an empty preference store in a temporary
// folder, driven frame by frame with pointer input.
class PlayScene : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/velmora-play-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
        // A player past the first verses, which the adverts leave alone, who has read how to
        // play.
        Prefs::versesFinished = AdsManager::QUIET_VERSES;
        Prefs::introHelpShown = true;
        FreshStart::Reset();
        engine::DataFolder::SetRoot(dir);
        ASSERT_TRUE(FixturePack::Sample().Ok()) << FixturePack::Sample().Error();
        FixturePack::Sample().Use();
        // The scene brings the persistent bundle with the advert service: the network answers
        // but fills nothing, so no advert covers the screen.
        platform::AdNetwork::Instance().settings.fillRate = 0;
        SetMode(ModeType::CLASSIC);
        // The word order is random: a fixed seed repeats a run, VELMORA_TEST_SEED tries others.
        const char* seed = std::getenv("VELMORA_TEST_SEED");
        engine::Random::Seed(seed ? std::strtoull(seed, nullptr, 10) : 20261223);
    }
    void TearDown() override {
        FreshStart::Reset();
        engine::PrefStore::Instance().Close();
        engine::PrefStore::Instance().DeleteAll();
        engine::DataFolder::SetRoot({});
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }

    static void SetMode(ModeType mode) {
        RandomProgressController::SetCurrentMode(mode);
    }

    // Loads the play scene on a level and runs frames until the first word is on the wheel. The
    // verse starts fresh unless keepInProgress takes up what an earlier start left.
    void Start(int32_t world, int32_t subWorld, int32_t level, bool keepInProgress = false) {
        if (!keepInProgress) VerseInProgress::Forget(world, subWorld, level);
        GameState::currentWorld = world;
        GameState::currentSubWorld = subWorld;
        GameState::currentLevel = level;
        // The play scene alone: the scenes it leads to stay missing, so it stays loaded.
        if (!engine::Engine::HasScene("MainEx")) {
            engine::Engine::RegisterScene("MainEx", [] { MainEx::Build(); });
        }
        ASSERT_TRUE(engine::Engine::LoadSceneNow("MainEx"));
        offered = 0;
        ASSERT_TRUE(WaitForWheel());
        // Count the words put on the wheel from now on.
        MainController::instance()->Session().onChange.Add([this](const VerseSession::Change& c) {
            if (c.kind == VerseSession::Change::Kind::WordOffered) ++offered;
        });
    }

    // Runs frames until a word waits on the wheel.
    bool WaitForWheel(int maxFrames = 120) {
        return driver.StepUntil([] { return VerseBot::WheelReady(); }, maxFrames);
    }

    static std::string Upper(std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }

    static std::string Current() { return MainController::instance()->Session().CurrentWord(); }

    // Drags across the wheel's slots spelling word (upper or lower case).
    void Spell(const std::string& word) {
        auto slots = VerseBot::SlotsFor(word);
        ASSERT_EQ(slots.size(), word.size()) << "the wheel cannot spell " << word;
        VerseBot::Drag(driver, slots);
    }

    // Spells the word on offer and waits for the next one (or the end of the verse).
    void PlayCurrent() {
        Spell(Current());
        WaitForWheel(200);
    }

    // Plays words until the given word is on offer; false when the verse ends first.
    bool PlayUntil(const std::string& word) {
        for (int i = 0; i < 40; ++i) {
            if (Current() == word && VerseBot::WheelReady()) return true;
            if (MainController::instance()->isGameComplete) return false;
            PlayCurrent();
        }
        return false;
    }

    // The row of the batch on screen holding the word.
    static LineWordEx* Row(const std::string& word) {
        const WordRegionEx* region = WordRegionEx::instance();
        const auto& lines = region->ActiveLines();
        for (size_t i = 0; i < region->batchSize; ++i) {
            if (lines[i]->answer == Upper(word)) return lines[i];
        }
        return nullptr;
    }

    static engine::Button* HintButton() { return MainController::instance()->hintButton.Get(); }

    // Taps a button as a finger would.
    void Tap(engine::Button* button) { driver.TapWorld(button->gameObject()->position()); }

    std::filesystem::path dir;
    // Words put on the wheel since Start (the first not counted).
    int offered = 0;
};
