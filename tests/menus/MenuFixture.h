#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "flow/DonotDestroyOnLoad.h"
#include "menus/ModeController.h"
#include "menus/SceneChecker.h"
#include "platform/ads/AdNetwork.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "scenes/FreshStart.h"
#include "scenes/SceneList.h"
#include "services/AdsManager.h"
#include "tests/support/FixturePack.h"
#include "ui/DialogController.h"

// The real game headless on a small level pack: the sample verses with a second chapter of
// Genesis, so a book has a chapter that is not its last. Each test starts from an empty engine,
// an empty preference store and data folder, the game state of a launch and every scene
// registered in build order.
class MenuFixture : public ::testing::Test {
  protected:
    // The pack: the sample verses and Genesis 2:1-3.
    static const FixturePack& Pack() {
        static const FixturePack pack([] {
            std::vector<std::string> lines = FixturePack::SampleVerses();
            lines.insert(lines.begin() + 5,
                         {"Ge2:1 Thus the heavens and the earth were finished, and all the host of "
                          "them.",
                          "Ge2:2 And on the seventh day God ended his work which he had made.",
                          "Ge2:3 And God blessed the seventh day, and sanctified it."});
            return lines;
        }());
        return pack;
    }

    void SetUp() override {
        FreshStart::Reset();
        engine::Log::Clear();
        char pattern[] = "/tmp/velmora-menus-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
        // A player past the first verses, which the adverts leave alone.
        Prefs::versesFinished = AdsManager::QUIET_VERSES;
        engine::DataFolder::SetRoot(dir);
        ASSERT_TRUE(Pack().Ok()) << Pack().Error();
        Pack().Use();
        // The advert network answers, but fills nothing unless a test asks for it.
        platform::AdNetwork::Instance().settings.fillRate = 0;
        SceneList::RegisterAll();
    }

    void TearDown() override {
        FreshStart::Reset();
        engine::PrefStore::Instance().Close();
        engine::PrefStore::Instance().DeleteAll();
        engine::DataFolder::SetRoot({});
        std::filesystem::remove_all(dir);
    }

    // Loads a scene at once and lets it start (and any fade settle); the dialogs the scene opens
    // by itself (the title screen's daily reward, the preview's finishing and milestone cards)
    // are closed with the back key, one press each.
    void Load(const std::string& scene) {
        ASSERT_TRUE(engine::Engine::LoadSceneNow(scene));
        driver.StepSeconds(0.5f);
        for (int i = 0; i < 4 && DialogController::AnyDialogShowing(); ++i) {
            driver.PressKey(engine::Input::Key::Back);
            driver.StepSeconds(0.5f);
        }
    }

    // Sets the current mode (the holder exists once a menu scene has been loaded).
    void SetMode(ModeType mode) {
        if (!ModeController::instance()) Load("Home");
        ModeController::Set(mode);
    }

    // The active object of that name, or null.
    static engine::GameObject* Find(const std::string& name) {
        return engine::GameObject::Find(name);
    }

    // Taps an object through pointer input and lets the screen settle (fades take 0.37 s each).
    void Tap(engine::GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        driver.TapWorld(obj->position());
        driver.StepSeconds(1.0f);
    }
    void Tap(const std::string& name) { Tap(Find(name)); }

    // The active scene's name.
    static std::string Scene() { return engine::Engine::ActiveSceneName(); }

    // Every live component of type T in the active scene.
    template <typename T>
    static std::vector<T*> All() {
        std::vector<T*> out;
        for (engine::GameObject* root : engine::Engine::ActiveScene()->Roots()) {
            for (T* c : root->GetComponentsInChildren<T>()) out.push_back(c);
        }
        return out;
    }

    static RandomProgressController* Progress() { return RandomProgressController::instance(); }

    engine::HeadlessDriver driver;
    std::filesystem::path dir;
};
