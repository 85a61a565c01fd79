// The current instance of a component class: set on creation, forgotten on destruction, and a
// logged error (a stop in debug builds) where a caller requires it and there is none.
#include "engine/core/Current.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

class Probe : public engine::Component, public engine::Current<Probe> {
  protected:
    void Awake() override { MakeCurrent(this); }
    void OnDestroy() override { ForgetCurrent(this); }
};

using CurrentTest = EngineTest;

TEST_F(CurrentTest, TheLatestCreatedIsCurrentUntilItIsDestroyed) {
    EXPECT_EQ(Probe::instance(), nullptr);
    auto* first = engine::GameObject::Create("First")->AddComponent<Probe>();
    EXPECT_EQ(Probe::instance(), first);
    auto* second = engine::GameObject::Create("Second")->AddComponent<Probe>();
    EXPECT_EQ(Probe::instance(), second);

    // Destroying one that is no longer current leaves the current one alone.
    engine::GameObject::Destroy(first->gameObject());
    driver.Step();
    EXPECT_EQ(Probe::instance(), second);
    engine::GameObject::Destroy(second->gameObject());
    driver.Step();
    EXPECT_EQ(Probe::instance(), nullptr);
}

TEST_F(CurrentTest, AnInactiveObjectsComponentBecomesCurrentWhenItWakes) {
    engine::GameObject* go = engine::GameObject::Create("Later");
    go->SetActive(false);
    auto* probe = go->AddComponent<Probe>();
    EXPECT_EQ(Probe::instance(), nullptr);
    go->SetActive(true);
    EXPECT_EQ(Probe::instance(), probe);
}

TEST_F(CurrentTest, RequireHandsTheInstanceOverSilently) {
    auto* probe = engine::GameObject::Create("Here")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Require("Caller"), probe);
    EXPECT_FALSE(engine::Log::Contains("Caller"));
}

TEST_F(CurrentTest, RequireWithoutAnInstanceIsALoggedError) {
#ifdef NDEBUG
    EXPECT_EQ(Probe::Require("Caller: the spelled word"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Caller: the spelled word: no "));
    EXPECT_TRUE(engine::Log::Contains("Probe is there"));
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Probe::Require("Caller: the spelled word"), "required current instance");
#endif
}

}  // namespace
