/*
 * Covers registering, loading and reloading scenes, what survives a load, and templates that build
 * objects on demand. The fixture registers two scenes whose builders create differently named
 * roots, so a test can tell from GameObject::Find which scene is live. LoadScene only requests the
 * change and needs a driver step to carry it out, whereas LoadSceneNow acts before it returns.
 */
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "tests/support/EngineTest.h"

using engine::Engine;
using engine::GameObject;

namespace {
class Counter : public engine::Component {
  public:
    int destroyed = 0;
    // Points at a counter owned by the test, because the component itself is gone by the time the
    // count is read. Null means nothing is counted.
    int* sink = nullptr;

  protected:
    void OnDestroy() override {
        if (sink) ++*sink;
    }
};

class SceneTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order of these calls matters: it makes First index 0 and Second index 1, which the
        // tests use.
        Engine::RegisterScene("First", [] { GameObject::Create("first-root"); });
        Engine::RegisterScene("Second", [] {
            auto* r = GameObject::Create("second-root");
            GameObject::Create("child", r);
        });
    }
};
}  // namespace

TEST_F(SceneTest, BuildIndicesFollowRegistration) {
    EXPECT_EQ(Engine::SceneCount(), 2);
    EXPECT_EQ(Engine::SceneNameAt(1), "Second");
    // An index past the end gives an empty name rather than an error.
    EXPECT_EQ(Engine::SceneNameAt(5), "");
}

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndRaisesLoaded) {
    std::vector<std::string> loaded;
    Engine::SceneLoaded().Add([&](const std::string& n) { loaded.push_back(n); });
    ASSERT_TRUE(Engine::LoadSceneNow("First"));
    EXPECT_EQ(Engine::ActiveSceneName(), "First");
    EXPECT_TRUE(Engine::LoadScene(1));
    // The request is accepted, but the old scene and its objects stay until the frame ends.
    EXPECT_EQ(Engine::ActiveSceneName(), "First");
    EXPECT_NE(GameObject::Find("first-root"), nullptr);
    driver.Step();
    EXPECT_EQ(Engine::ActiveSceneName(), "Second");
    EXPECT_EQ(Engine::ActiveSceneIndex(), 1);
    EXPECT_EQ(GameObject::Find("first-root"), nullptr);
    EXPECT_NE(GameObject::Find("child"), nullptr);
    // Both ways of loading raise the event, once per load.
    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(SceneTest, UnknownSceneLogsAndStays) {
    Engine::LoadSceneNow("First");
    EXPECT_FALSE(Engine::LoadScene("Nowhere"));
    EXPECT_FALSE(Engine::LoadScene(7));
    driver.Step();
    EXPECT_EQ(Engine::ActiveSceneName(), "First");
    EXPECT_TRUE(engine::Log::Contains("Nowhere"));
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadsOthersAreDestroyed) {
    Engine::LoadSceneNow("First");
    int destroyedCount = 0;
    auto* keep = GameObject::Create("keep");
    auto* kept = GameObject::Create("kept-child", keep);
    keep->DontDestroyOnLoad();
    auto* c = GameObject::Create("gone")->AddComponent<Counter>();
    c->sink = &destroyedCount;
    Engine::LoadScene("Second");
    driver.Step();
    // Only the unmarked object was destroyed.
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(GameObject::Find("keep"), keep);
    EXPECT_EQ(GameObject::Find("kept-child"), kept);
    EXPECT_TRUE(keep->survivesLoads());
    Engine::ReloadScene();
    driver.Step();
    EXPECT_EQ(Engine::ActiveSceneName(), "Second");
    EXPECT_EQ(GameObject::Find("keep"), keep);
    // second-root alone: the persistent object isn't among the active scene's roots, though Find
    // still reaches it.
    EXPECT_EQ(Engine::ActiveScene()->Roots().size(), 1u);
}

TEST_F(SceneTest, TemplatesBuildIndependentCopies) {
    engine::Template cell([](GameObject* parent) {
        auto* o = GameObject::Create("cell", parent);
        o->SetLocalScale(0.5f);
        return o;
    });
    auto* grid = GameObject::Create("grid");
    auto* a = cell.Instantiate(grid);
    auto* b = cell.Instantiate(grid);
    EXPECT_NE(a, b);
    EXPECT_EQ(grid->childCount(), 2);
    a->SetLocalScale(1);
    EXPECT_FLOAT_EQ(b->localScale().x, 0.5f);
    // A template without a builder gives null and adds nothing to rely on.
    EXPECT_EQ(engine::Template().Instantiate(grid), nullptr);
}
