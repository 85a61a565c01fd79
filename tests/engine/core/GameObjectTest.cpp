/*
 * Checks how GameObject places, parents, orders, finds and fades objects, using small trees built
 * inside each test. The tests set local values and read back world ones, so the expected numbers
 * are the parent chain worked out by hand. None of them steps the driver, which means each change
 * has to show in the very next call.
 */
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Vec2;

namespace {
class GameObjectTest : public EngineTest {};

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
}
}  // namespace

TEST_F(GameObjectTest, WorldTransformComposesScaleRotationAndPosition) {
    auto* canvas = GameObject::Create("canvas");
    canvas->SetLocalScale(0.01f);
    auto* panel = GameObject::Create("panel", canvas);
    panel->SetLocalPosition({100, 0});
    panel->SetLocalRotation(90);
    auto* child = GameObject::Create("child", panel);
    child->SetLocalPosition({50, 0});
    // The canvas scale turns the panel's 100 units into 1. The child's {50, 0} is turned by 90
    // degrees to {0, 50}, shrinks to {0, 0.5} and is added to that.
    ExpectNear(panel->position(), {1, 0});
    ExpectNear(child->position(), {1, 0.5f});
    ExpectNear(child->InverseTransformPoint(child->position()), {0, 0});
    child->SetPosition({2, 2});
    ExpectNear(child->position(), {2, 2});
    ExpectNear(child->lossyScale(), {0.01f, 0.01f});
    EXPECT_FLOAT_EQ(child->rotation(), 90);
}

TEST_F(GameObjectTest, SetParentKeepsWorldPlacementOrLocalValues) {
    auto* a = GameObject::Create("a");
    a->SetLocalPosition({1, 1});
    a->SetLocalScale(2);
    auto* b = GameObject::Create("b");
    b->SetLocalPosition({3, 0});
    b->SetParent(a, true);
    ExpectNear(b->position(), {3, 0});
    // Keeping world {3, 0} under a parent at {1, 1} with scale 2 needs ({3, 0} - {1, 1}) / 2 = {1,
    // -0.5}.
    ExpectNear(b->localPosition(), {1, -0.5f});
    ExpectNear(b->lossyScale(), {1, 1});
    auto* c = GameObject::Create("c");
    c->SetLocalPosition({3, 0});
    c->SetParent(a, false);
    ExpectNear(c->localPosition(), {3, 0});
    // With the local values kept the object jumps instead: 3 * 2 + 1 = 7 and 0 * 2 + 1 = 1.
    ExpectNear(c->position(), {7, 1});
    // A parent cannot move under its own child.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(GameObjectTest, SiblingOrderAndChildLookup) {
    auto* p = GameObject::Create("p");
    auto* x = GameObject::Create("x", p);
    auto* y = GameObject::Create("y", p);
    auto* z = GameObject::Create("z", y);
    EXPECT_EQ(y->GetSiblingIndex(), 1);
    y->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), y);
    // Moving y to the front has pushed x from index 0 to 1.
    EXPECT_EQ(x->GetSiblingIndex(), 1);
    x->SetSiblingIndex(0);
    EXPECT_EQ(p->GetChild(0), x);
    EXPECT_EQ(p->FindChild("y/z"), z);
    EXPECT_EQ(p->FindChild("nope"), nullptr);
    EXPECT_TRUE(z->IsChildOf(p));
}

TEST_F(GameObjectTest, FindByTagSeesOnlyActiveObjects) {
    auto* a = GameObject::Create("a");
    a->SetTag("RubyBalance");
    auto* b = GameObject::Create("b");
    b->SetTag("RubyBalance");
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("RubyBalance"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("RubyBalance").size(), 1u);
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("RubyBalance"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Other"), nullptr);
}

TEST_F(GameObjectTest, GroupAlphaMultipliesDown) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    a->SetAlpha(0.5f);
    b->SetAlpha(0.5f);
    // 0.5 of its own times 0.5 from the parent.
    EXPECT_FLOAT_EQ(b->worldAlpha(), 0.25f);
}
