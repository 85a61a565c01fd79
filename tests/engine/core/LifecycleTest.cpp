/*
 * Pins down the order in which the engine calls components, and how long it may sleep between
 * frames. Recorder components append a labelled entry to the shared list calls at each lifecycle
 * step; a test builds a small tree, runs frames through driver.Step and compares the list with the
 * exact sequence it expects. Tests often clear the list after their setup, so that only the steps
 * under test remain. The last part sets timers, routines and other work going on a Waiter and
 * compares Engine::NextWake with the time to the earliest of them.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using engine::Component;
using engine::Engine;
using engine::GameObject;

namespace {
// Kept outside the components, so that an OnDestroy entry can still be read once its component is
// gone.
std::vector<std::string> calls;

// Records every lifecycle step it receives, prefixed by its label.
class Recorder : public Component {
  public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    // Runs inside the frame, after the Update entry is recorded, which lets a test destroy or
    // create objects in the middle of a frame. The tests capture their locals by reference, so the
    // frames must run before the test returns.
    std::function<void()> onUpdate;

  protected:
    void Awake() override { calls.push_back(label_ + ".Awake"); }
    void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
    void Start() override { calls.push_back(label_ + ".Start"); }
    void Update() override {
        calls.push_back(label_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override {
        calls.push_back(label_ + (p ? ".Paused" : ".Resumed"));
    }

  private:
    std::string label_;
};

class LifecycleTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base setup, so entries left from before the test are dropped.
        calls.clear();
    }
};
}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdateInCreationOrder) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Recorder>("A");
    auto* b = GameObject::Create("b");
    b->AddComponent<Recorder>("B");
    // No frame has run yet: Awake and OnEnable are called from within AddComponent.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    calls.clear();
    driver.Step(2);
    // Both Starts come before the first Update of the frame, and the second frame has no Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update",
                                               "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    auto* o = GameObject::Create("o");
    o->SetActive(false);
    o->AddComponent<Recorder>("R");
    driver.Step();
    EXPECT_TRUE(calls.empty());
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    driver.Step();
    // Awake comes with the first activation alone, while OnEnable and OnDisable follow every
    // switch. Start waits for the next frame, so the switching in between does not repeat it.
    EXPECT_EQ(calls, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable",
                                               "R.Start", "R.Update"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenButNotInactiveOnes) {
    auto* p = GameObject::Create("p");
    auto* c1 = GameObject::Create("c1", p);
    auto* c2 = GameObject::Create("c2", p);
    c1->AddComponent<Recorder>("C1");
    c2->AddComponent<Recorder>("C2");
    c2->SetActive(false);
    calls.clear();
    p->SetActive(false);
    // C2 was already disabled by its own switch, so it hears nothing of the parent's change, here
    // or when the parent comes back.
    EXPECT_EQ(calls, (std::vector<std::string>{"C1.OnDisable"}));
    EXPECT_FALSE(c1->activeInHierarchy());
    // The child's own flag is untouched by the parent, which is how it knows to come back later.
    EXPECT_TRUE(c1->activeSelf());
    calls.clear();
    p->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"C1.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndComesBack) {
    auto* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("R");
    driver.Step();
    calls.clear();
    r->SetEnabled(false);
    driver.Step();
    r->SetEnabled(true);
    driver.Step();
    // The disabled frame leaves no entry, and enabling again does not bring a second Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"R.OnDisable", "R.OnEnable", "R.Update"}));
}

TEST_F(LifecycleTest, DestructionIsAppliedAtTheEndOfTheFrameWithChildren) {
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p);
    p->AddComponent<Recorder>("P");
    c->AddComponent<Recorder>("C");
    engine::Ref<GameObject> childRef(c);
    auto* killer = GameObject::Create("killer")->AddComponent<Recorder>("K");
    killer->onUpdate = [&] {
        // The first Step gets the Starts out of the way; the mark falls in the second, whose calls
        // are the ones compared. The killer was created last, so P and C have already had their
        // Update by then.
        if (engine::Time::frameCount == 2) {
            GameObject::Destroy(p);
            // Still there for the rest of the frame, but already out of the hierarchy.
            EXPECT_TRUE(childRef);
            EXPECT_FALSE(c->activeInHierarchy());
        }
    };
    driver.Step();
    calls.clear();
    driver.Step();
    EXPECT_FALSE(childRef);
    // The one root left is the killer.
    EXPECT_EQ(Engine::ActiveScene()->Roots().size(), 1u);
    // Components of the destroyed subtree ran no further updates after the mark.
    std::vector<std::string> expected{"P.Update",    "C.Update",    "K.Update",   "P.OnDisable",
                                      "C.OnDisable", "P.OnDestroy", "C.OnDestroy"};
    // The whole subtree is disabled before any of it is destroyed, parent before child in both
    // passes.
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("R");
    engine::Ref<Component> ref(r);
    GameObject::Destroy(r);
    EXPECT_TRUE(ref);
    // A marked component is no longer found by lookup, although the reference to it stays valid
    // until the frame ends.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    driver.Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(o->components().empty());
    EXPECT_EQ(calls.back(), "R.OnDestroy");
}

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartInTheNextFrame) {
    auto* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("R");
    bool added = false;
    r->onUpdate = [&] {
        // Without the flag, R would add another object in each frame.
        if (!added) {
            added = true;
            GameObject::Create("late")->AddComponent<Recorder>("L");
        }
    };
    driver.Step();
    calls.clear();
    driver.Step();
    // L was created during R's Update in the frame before. Its Start opens this frame, ahead of
    // R's Update, although R is the older of the two.
    EXPECT_EQ(calls, (std::vector<std::string>{"L.Start", "R.Update", "L.Update"}));
}

TEST_F(LifecycleTest, ApplicationPauseReachesLiveComponents) {
    GameObject::Create("o")->AddComponent<Recorder>("R");
    calls.clear();
    Engine::SetApplicationPaused(true);
    Engine::SetApplicationPaused(true);
    Engine::SetApplicationPaused(false);
    // The repeated pause changes nothing and so sends no second call.
    EXPECT_EQ(calls, (std::vector<std::string>{"R.Paused", "R.Resumed"}));
}

TEST_F(LifecycleTest, ResetDestroysEverything) {
    GameObject::Create("o")->AddComponent<Recorder>("R");
    Engine::Reset();
    EXPECT_EQ(calls.back(), "R.OnDestroy");
    // No frame is needed: the reset destroys at once instead of waiting for the end of a frame.
    EXPECT_EQ(Engine::ComponentCount(), 0u);
}

// Objects marked to go at the end of the frame, under a tree that goes at once (a reset, a scene
// load), go once with it: the end-of-frame pass does not meet them again.
TEST_F(LifecycleTest, MarkedObjectsUnderATreeThatGoesAtOnceGoOnce) {
    GameObject* root = GameObject::Create("root");
    GameObject* row = GameObject::Create("row", root);
    row->AddComponent<Recorder>("Row");
    GameObject::Create("cell", row)->AddComponent<Recorder>("Cell");
    GameObject::Destroy(row);
    // The cell gets a mark of its own besides the one on its parent, so it could be reached by two
    // ways.
    GameObject::Destroy(row->GetChild(0));
    calls.clear();
    Engine::Reset();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Row.OnDestroy"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Cell.OnDestroy"), 1);
    EXPECT_EQ(Engine::ComponentCount(), 0u);
    // The engine goes on working after it.
    GameObject::Create("next")->AddComponent<Recorder>("Next");
    // This frame runs the end-of-frame pass, where marks left over from before the reset would be
    // met again.
    driver.Step();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Next.Start"), calls.end());
}

namespace {

// Counts its frames and waits as it is told, so NextWake can be read against it.
class Waiter : public Component {
  public:
    std::function<engine::Routine(Waiter*)> routine;
    bool animating = false;
    // While true, NextWake must be 0: the component wants the very next frame.
    bool NeedsFrames() const override { return animating; }

  protected:
    void Start() override {
        if (routine) StartRoutine(routine(this));
    }
};

// How long a window may sleep: what runs every frame keeps it awake, timers set its alarm.
TEST_F(LifecycleTest, NextWakeIsTheTimeToTheEarliestWorkWithoutInput) {
    // Infinity stands for no work at all, so a window could sleep until input comes.
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(Waiter*)> setup;
        // Expected wait in seconds of real time, whatever the time scale is.
        double wake;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Waiter*) {}, NEVER},
        {"a delayed call", [](Waiter* w) { w->Invoke("x", 0.5f, [] {}); }, 0.5},
        {"a real-time call at half speed",
         [](Waiter* w) {
             engine::Time::timeScale = 0.5f;
             // The last argument asks for real time, so half speed does not stretch the wait: it
             // stays 0.5.
             w->Invoke(
                 "x", 0.5f, [] {}, true);
         },
         0.5},
        {"a game-time call at half speed",
         [](Waiter* w) {
             engine::Time::timeScale = 0.5f;
             // Game time runs at half speed, so 0.5 game seconds take 0.5 / 0.5 = 1 real second.
             w->Invoke("x", 0.5f, [] {});
         },
         1.0},
        {"a game-time call with time stopped",
         [](Waiter* w) {
             engine::Time::timeScale = 0;
             // With time stopped the delay never runs out, so it sets no alarm.
             w->Invoke("x", 0.5f, [] {});
         },
         NEVER},
        {"a cancelled call",
         [](Waiter* w) {
             w->Invoke("x", 0.5f, [] {});
             w->CancelInvoke("x");
         },
         NEVER},
        {"a routine waiting seconds",
         [](Waiter* w) {
             // The lambda has no captures, and must have none: the temporary lambda is gone after
             // this statement, while the coroutine still waits.
             w->StartRoutine([]() -> engine::Routine { co_await engine::Routine::Seconds(2); }());
         },
         2.0},
        {"a routine waiting for a child's wait",
         [](Waiter* w) {
             // The outer routine has no timer of its own, so the wait has to be found through the
             // child it awaits.
             w->StartRoutine([]() -> engine::Routine {
                 co_await
                     []() -> engine::Routine { co_await engine::Routine::RealSeconds(1.5f); }();
             }());
         },
         1.5},
        {"a routine waiting a frame",
         [](Waiter* w) {
             w->StartRoutine([]() -> engine::Routine { co_await engine::Routine::NextFrame(); }());
         },
         0},
        {"a component animating", [](Waiter* w) { w->animating = true; }, 0},
        {"a tween",
         [](Waiter* w) {
             engine::Tween::MoveTo(w->gameObject(), {1, 1}, 1.0f);
         },
         0},
        {"a scene load", [](Waiter*) { Engine::LoadScene("Still"); }, 0},
    };
    for (const Case& c : cases) {
        // Timers and tweens of the case before would otherwise set the alarm for this one. The
        // time scale is set back separately.
        Engine::Reset();
        engine::Time::timeScale = 1;
        Engine::RegisterScene("Still", [] {});
        Engine::LoadSceneNow("Still");
        auto* w = GameObject::Create("w")->AddComponent<Waiter>();
        EXPECT_EQ(Engine::NextWake(), 0) << c.what << ": a component not started yet";
        // Gets the pending Start out of the way, which would hold the result at 0. The setup
        // follows the frame, so none of its delay has passed when NextWake is read.
        driver.Step();
        c.setup(w);
        double got = Engine::NextWake();
        // Infinity minus infinity is not a number, so this result is tested by kind and not by
        // distance.
        if (std::isinf(c.wake)) {
            EXPECT_TRUE(std::isinf(got)) << c.what << ": " << got;
        } else {
            EXPECT_NEAR(got, c.wake, 1e-4) << c.what;
        }
    }
    // The time scale is global and would carry over into later tests.
    engine::Time::timeScale = 1;
}

// A wake source outside the tree (a service's queue) sets the alarm too, until it is removed.
TEST_F(LifecycleTest, WakeSourcesJoinNextWake) {
    int id = Engine::AddWakeSource([] { return 0.25; });
    EXPECT_NEAR(Engine::NextWake(), 0.25, 1e-9);
    Engine::RemoveWakeSource(id);
    // There is no component or timer in this test, so without the source nothing is left to wake
    // for.
    EXPECT_TRUE(std::isinf(Engine::NextWake()));
}

}  // namespace
