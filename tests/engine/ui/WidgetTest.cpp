/*
 * Checks widgets from the pointer to the click, and the order, layout and colours they are drawn
 * with. Pointer tests place nodes on a canvas, send presses in world units through the driver and
 * read click counters or tints after a step; among overlapping graphics the one drawn last gets
 * the press. Layout tests skip the frame and run the layout pass directly, then compare positions
 * and sizes with numbers worked out from the parent's centre.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/SortingGroup.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

// A canvas of 720 x 1280 canvas pixels at 0.01 world units per pixel, as scenes build it.
class WidgetTest : public EngineTest {
  protected:
    // The engine is set up before the canvas is made. The screen size matches the canvas size, and
    // at scale 0.01 the canvas spans 7.2 x 12.8 world units.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Camera::SetScreenSize(720, 1280);
        canvas = GameObject::Create("Canvas");
        canvas->SetLocalScale(0.01f);
        canvas->SetSize({720, 1280});
    }

    // A node under parent at a canvas position with a size.
    GameObject* Node(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        // A null parent means the canvas, so the position is then in canvas pixels from its
        // centre.
        auto* o = GameObject::Create(name, parent ? parent : canvas);
        o->SetLocalPosition(pos);
        o->SetSize(size);
        return o;
    }

    // The image gives the button an area to hit. The click handler keeps the caller's raw pointer,
    // so the counter must live as long as clicks can arrive.
    Button* MakeButton(const std::string& name, Vec2 pos, Vec2 size, int* clicks,
                       GameObject* parent = nullptr) {
        auto* o = Node(name, parent, pos, size);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->onClick.Add([clicks] { ++*clicks; });
        return b;
    }

    // Taps at a canvas point (pixels from the centre, y up).
    void Tap(Vec2 canvasPoint) { driver.TapWorld(canvasPoint * 0.01f); }

    GameObject* canvas = nullptr;
};

TEST_F(WidgetTest, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    int clicks = 0;
    // The button covers x from -100 to 100 and y from -50 to 50, so (90, 40) is inside and (110,
    // 0) is 10 pixels out.
    MakeButton("b", {0, 0}, {200, 100}, &clicks);
    driver.Step();
    Tap({90, 40});
    EXPECT_EQ(clicks, 1);
    Tap({110, 0});  // just outside
    EXPECT_EQ(clicks, 1);

    // Pressed on it, released off it: no click; and the other way round.
    driver.PressWorld({0, 0});
    driver.Step();
    // World (3, 3) is canvas (300, 300), well off the button.
    driver.ReleaseWorld({3, 3});
    driver.Step();
    driver.PressWorld({3, 3});
    driver.Step();
    driver.ReleaseWorld({0, 0});
    driver.Step();
    EXPECT_EQ(clicks, 1);

    // Press and release inside the same frame still clicks.
    driver.PressWorld({0, 0});
    driver.ReleaseWorld({0, 0});
    driver.Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, OverlayDrawnAboveStopsTheButtonUnlessItLetsThePointerThrough) {
    int clicks = 0;
    MakeButton("b", {0, 0}, {200, 100}, &clicks);
    // Made after the button, so it is drawn above it, and it covers the whole canvas.
    auto* overlay = Node("overlay", nullptr, {0, 0}, {720, 1280});
    auto* dim = overlay->AddComponent<Image>();
    dim->color = engine::Color(0, 0, 0, 0.5f);
    driver.Step();
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    // The raycast takes a world point and returns the object hit, which names the overlay as what
    // stopped the tap.
    EXPECT_TRUE(engine::UiSystem::Raycast({0, 0}) == overlay);

    dim->raycastTarget = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    // Switched back on so that the group alone explains why the next tap gets through. The image
    // is enabled again further down for the same reason.
    dim->raycastTarget = true;
    auto* group = overlay->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);

    // An inactive or disabled overlay blocks nothing either.
    group->blocksRaycasts = true;
    dim->SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 3);
    dim->SetEnabled(true);
    overlay->SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 4);
}

TEST_F(WidgetTest, NonInteractableButtonTakesThePressButNeverClicks) {
    int back = 0, front = 0;
    MakeButton("back", {0, 0}, {300, 300}, &back);
    // The small button lies on top of the large one. A disabled button still takes the hit, so the
    // tap does not fall through to the one behind.
    Button* b = MakeButton("front", {0, 0}, {100, 100}, &front);
    b->interactable = false;
    driver.Step();
    Tap({0, 0});
    EXPECT_EQ(front, 0);
    EXPECT_EQ(back, 0);  // the press stopped at the front button
    EXPECT_FALSE(b->IsInteractable());

    b->interactable = true;
    // A group on the canvas switches off the buttons beneath it, although the front button's own
    // flag is on again.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(front, 0);
    group->interactable = true;
    Tap({0, 0});
    EXPECT_EQ(front, 1);
    // The front button reaches 50 pixels from the centre and the back one 150, so 120 hits just
    // the back.
    Tap({120, 0});  // only the back button is there
    EXPECT_EQ(back, 1);
}

TEST_F(WidgetTest, TopmostButtonInDrawOrderWinsAndSortingLayersReorder) {
    int first = 0, second = 0;
    Button* a = MakeButton("first", {0, 0}, {100, 100}, &first);
    MakeButton("second", {0, 0}, {100, 100}, &second);
    driver.Step();
    Tap({0, 0});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);

    // Moving the first button to the end of its siblings makes it the last one drawn, and so the
    // one on top.
    a->gameObject()->SetAsLastSibling();
    Tap({0, 0});
    EXPECT_EQ(first, 1);

    // A sorting group on a higher layer puts the other button on top again.
    engine::SortingLayer::Define("Above", 5);
    auto* sg = GameObject::Find("second")->AddComponent<engine::SortingGroup>();
    sg->sortingLayer = "Above";
    Tap({0, 0});
    EXPECT_EQ(second, 2);
    // The list runs from bottom to top, so its last entry is the graphic a tap reaches first. The
    // canvas has no graphic of its own, which leaves the two button images.
    auto order = engine::DrawOrder::Collect();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back()->gameObject()->name(), "second");
}

TEST_F(WidgetTest, ChildrenDrawAfterTheirParentInSiblingOrder) {
    auto* p = Node("p", nullptr, {0, 0}, {100, 100});
    p->AddComponent<Image>();
    auto* c1 = Node("c1", p, {0, 0}, {10, 10});
    c1->AddComponent<Image>();
    auto* c2 = Node("c2", p, {0, 0}, {10, 10});
    c2->AddComponent<Image>();
    auto* q = Node("q", nullptr, {0, 0}, {10, 10});
    q->AddComponent<Image>();
    std::vector<std::string> names;
    for (auto* g : engine::DrawOrder::Collect()) names.push_back(g->gameObject()->name());
    // A parent's whole subtree comes before its next sibling: c1 and c2 precede q although they
    // lie deeper.
    EXPECT_EQ(names, (std::vector<std::string>{"p", "c1", "c2", "q"}));
}

TEST_F(WidgetTest, GridPlacesChildrenRowByRowInChildOrder) {
    auto* grid = Node("grid", nullptr, {0, 0}, {400, 300});
    auto* g = grid->AddComponent<engine::GridLayout>();
    g->cellSize = {100, 50};
    g->spacing = {10, 20};
    g->paddingLeft = 5;
    g->paddingTop = 7;
    g->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(Node("k" + std::to_string(i), grid, {}, {1, 1}));
    kids[1]->SetPivot({0, 1});  // the pivot moves the position, not the cell
    engine::UiSystem::ApplyLayout();
    // Cell (c, r) has its centre at left + 5 + c*110 + 50, top - 7 - r*70 - 25.
    auto center = [](int c, int r) {
        // The grid's left edge is at -200 and its top at 150. Cell (0, 0) is thus centred at -200
        // + 5 + 50 = -145 and 150 - 7 - 25 = 118.
        return Vec2{-200 + 5 + c * 110 + 50.0f, 150 - 7 - r * 70 - 25.0f};
    };
    EXPECT_EQ(kids[0]->localPosition(), center(0, 0));
    // With its pivot at the top left, the child sits half a cell left of and above the centre:
    // (-35, 118) becomes (-85, 143).
    EXPECT_EQ(kids[1]->localPosition(), (center(1, 0) + Vec2(-50, 25)));
    EXPECT_EQ(kids[2]->localPosition(), center(2, 0));
    EXPECT_EQ(kids[3]->localPosition(), center(0, 1));
    EXPECT_EQ(kids[4]->localPosition(), center(1, 1));
    // The cell size replaces the 1 x 1 the children were made with.
    EXPECT_EQ(kids[4]->size(), (Vec2(100, 50)));

    // Inactive children leave no hole; fitContent sizes the grid to its rows.
    kids[0]->SetActive(false);
    // Four children remain: k1, k2 and k3 fill the first row and k4 starts the second.
    g->fitContent = true;
    engine::UiSystem::ApplyLayout();
    // The grid moved to keep its top edge: compare positions in the canvas.
    EXPECT_EQ(grid->localPosition() + kids[2]->localPosition(), center(1, 0));
    EXPECT_EQ(grid->localPosition() + kids[4]->localPosition(), center(0, 1));
    // Top padding, two rows and one gap: 127. With the top edge held at 150 the grid's centre
    // moves up to 86.5.
    EXPECT_FLOAT_EQ(grid->size().y, 7 + 2 * 50 + 20);
    // The top edge stayed where it was.
    EXPECT_FLOAT_EQ(grid->localPosition().y + grid->size().y / 2, 150);
}

TEST_F(WidgetTest, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    auto* grid = Node("grid", nullptr, {0, 0}, {330, 300});
    auto* g = grid->AddComponent<engine::GridLayout>();
    g->cellSize = {100, 100};
    g->spacing = {10, 10};
    g->constraint = engine::GridLayout::Constraint::Flexible;
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 330 pixels, and a fourth would need 430.
    // Seven children then take three rows. The count is passed in, so no child nodes are needed.
    EXPECT_EQ(g->GridShape(7), (Vec2(3, 3)));
    g->constraint = engine::GridLayout::Constraint::FixedRowCount;
    g->constraintCount = 1;
    // A fixed row count ignores the width: seven columns, although they are wider than the grid.
    EXPECT_EQ(g->GridShape(7), (Vec2(7, 1)));
}

TEST_F(WidgetTest, RectLayoutAnchorsFollowTheParent) {
    auto* panel = Node("panel", nullptr, {0, 0}, {400, 200});
    auto* bar = Node("bar", panel, {0, 0}, {10, 10});
    auto* r = bar->AddComponent<engine::RectLayout>();
    // The insets are left, bottom, right and top: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140
    // high. They take effect at once, without a layout pass.
    r->Stretch(10, 20, 30, 40);
    EXPECT_EQ(bar->size(), (Vec2(360, 140)));
    // Left edge at -200 + 10, bottom at -100 + 20.
    EXPECT_EQ(bar->localPosition(), (Vec2(-190 + 180, -80 + 70)));

    auto* corner = Node("corner", panel, {0, 0}, {10, 10});
    corner->SetPivot({1, 1});
    auto* cr = corner->AddComponent<engine::RectLayout>();
    // Anchored to the parent's top right corner at (200, 100) and moved by (-5, -5). The pivot is
    // the node's own top right corner, so that point is its position.
    cr->Anchor({1, 1}, {-5, -5}, {50, 30});
    EXPECT_EQ(corner->localPosition(), (Vec2(195, 95)));

    panel->SetSize({600, 400});
    // After the parent is resized the pass works the children out again from the same insets and
    // offsets: 600 - 40 = 560, and 300 - 5 = 295.
    engine::UiSystem::ApplyLayout();
    EXPECT_EQ(bar->size(), (Vec2(560, 340)));
    EXPECT_EQ(corner->localPosition(), (Vec2(295, 195)));
    cr->SetSize({80, 40});
    EXPECT_EQ(corner->size(), (Vec2(80, 40)));
}

TEST_F(WidgetTest, GroupAlphaMultipliesDownTheSubtree) {
    auto* a = Node("a", nullptr, {0, 0}, {10, 10});
    auto* b = Node("b", a, {0, 0}, {10, 10});
    auto* img = b->AddComponent<Image>();
    img->color = engine::Color(1, 0, 0, 0.8f);
    a->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    b->SetAlpha(0.5f);
    // Three alphas multiply: the image's colour, the parent's group and the node's own, 0.8 * 0.5
    // * 0.5 = 0.2. Red is left as it was.
    EXPECT_FLOAT_EQ(img->EffectiveColor().a, 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(img->EffectiveColor().r, 1.0f);
}

TEST_F(WidgetTest, ButtonTintsItsGraphicByState) {
    int clicks = 0;
    Button* b = MakeButton("b", {0, 0}, {100, 100}, &clicks);
    auto* img = b->gameObject()->GetComponent<Image>();
    driver.PressWorld({0, 0});
    driver.Step();
    EXPECT_TRUE(b->pressed());
    EXPECT_EQ(img->tint, b->pressedTint);
    driver.MoveWorld({3, 3});  // held off the button: it shows as normal
    driver.Step();
    EXPECT_EQ(img->tint, b->normalTint);
    // The press still belongs to the button while it is held, so coming back over it shows the
    // pressed tint again.
    driver.MoveWorld({0, 0});
    driver.Step();
    EXPECT_EQ(img->tint, b->pressedTint);
    driver.ReleaseWorld({0, 0});
    driver.Step();
    EXPECT_EQ(img->tint, b->normalTint);
    b->interactable = false;
    // The tint follows the flag when a frame runs, so a step is needed before reading it.
    driver.Step();
    EXPECT_EQ(img->tint, b->disabledTint);
}

TEST_F(WidgetTest, ButtonWithoutGraphicGetsAClearHitArea) {
    int clicks = 0;
    auto* o = Node("bare", nullptr, {0, 0}, {100, 100});
    // No image is added here, so the tap can land only if the button itself gives the node
    // something to hit.
    o->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    driver.Step();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
