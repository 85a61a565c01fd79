#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::ScrollView;
using engine::Vec2;

namespace {

// A 400 x 400 viewport at the canvas centre over a 400 x 1200 column of content whose top starts
// at the viewport's top.
class ScrollViewTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Camera::SetScreenSize(720, 1280);
        auto* canvas = GameObject::Create("Canvas");
        canvas->SetLocalScale(0.01f);
        canvas->SetSize({720, 1280});
        auto* view = GameObject::Create("view", canvas);
        view->SetSize({400, 400});
        view->AddComponent<engine::Image>();
        content = GameObject::Create("content", view);
        content->SetPivot({0.5f, 1});
        content->SetSize({400, 1200});
        content->SetLocalPosition({0, 200});
        scroll = view->AddComponent<ScrollView>();
        scroll->content = content;
        scroll->onBeginDrag.Add([this] { ++begins; });
        scroll->onEndDrag.Add([this](Vec2 v) {
            ++ends;
            releaseVelocity = v;
        });
    }

    // Drags from a canvas point by a canvas offset over a number of frames, then releases.
    void Drag(Vec2 from, Vec2 by, int frames, bool release = true) {
        driver.PressWorld(from * 0.01f);
        driver.Step();
        for (int i = 1; i <= frames; ++i) {
            driver.MoveWorld((from + by * (static_cast<float>(i) / frames)) * 0.01f);
            driver.Step();
        }
        if (release) {
            driver.ReleaseWorld((from + by) * 0.01f);
            driver.Step();
        }
    }

    GameObject* content = nullptr;
    ScrollView* scroll = nullptr;
    int begins = 0;
    int ends = 0;
    Vec2 releaseVelocity;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndReportsTheReleaseVelocity) {
    driver.Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    Drag({0, 0}, {0, 200}, 10, false);
    EXPECT_NEAR(content->localPosition().y, 400, 1e-3);
    EXPECT_TRUE(scroll->dragging());
    driver.ReleaseWorld({0, 2});
    driver.Step();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // 200 pixels in 10 frames of 1/60 s: about 1200 pixels a second, upwards.
    EXPECT_GT(releaseVelocity.y, 600);
    EXPECT_NEAR(releaseVelocity.x, 0, 1e-3);
    EXPECT_EQ(content->localPosition().x, 0);  // a vertical view never moves sideways
}

TEST_F(ScrollViewTest, InertiaGlidesOnAndSlowsToAStop) {
    Drag({0, 0}, {0, 100}, 5);
    float atRelease = content->localPosition().y;
    driver.Step(5);
    float later = content->localPosition().y;
    EXPECT_GT(later, atRelease + 20);
    driver.StepSeconds(5);
    EXPECT_EQ(scroll->velocity().y, 0);
    float rest = content->localPosition().y;
    driver.Step(10);
    EXPECT_EQ(content->localPosition().y, rest);

    // Without inertia the content stops where it was let go.
    scroll->inertia = false;
    Drag({0, 0}, {0, -100}, 5);
    float stopped = content->localPosition().y;
    driver.Step(10);
    EXPECT_EQ(content->localPosition().y, stopped);
}

TEST_F(ScrollViewTest, PullingPastAnEndStretchesLessAndSpringsBack) {
    Drag({0, 0}, {0, -300}, 10, false);
    float pulled = content->localPosition().y - 200;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300 * 0.8f);  // resisted
    driver.ReleaseWorld({0, -3});
    driver.Step();
    driver.StepSeconds(1);
    EXPECT_FLOAT_EQ(content->localPosition().y, 200);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);

    // A hard fling towards the bottom comes to rest at the bottom.
    scroll->SetVelocity({0, 20000});
    driver.StepSeconds(3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
}

TEST_F(ScrollViewTest, ClampedContentNeverLeavesItsLimits) {
    scroll->movementType = ScrollView::Movement::Clamped;
    Drag({0, 0}, {0, -300}, 10, false);
    EXPECT_FLOAT_EQ(content->localPosition().y, 200);
    driver.ReleaseWorld({0, -3});
    driver.Step();
    scroll->SetVelocity({0, 50000});
    for (int i = 0; i < 120; ++i) {
        driver.Step();
        ASSERT_LE(content->localPosition().y, 1000 + 1e-3);
    }
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollViewTest, NormalizedPositionRoundTrips) {
    for (float p : {0.0f, 0.25f, 0.5f, 1.0f}) {
        scroll->SetVerticalNormalizedPosition(p);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), p, 1e-4);
    }
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->localPosition().y, 600, 1e-3);
    // Horizontal views count from the left.
    scroll->vertical = false;
    scroll->horizontal = true;
    content->SetSize({1000, 400});
    content->SetPivot({0, 0.5f});
    content->SetLocalPosition({-200, 0});
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->localPosition().x, -800, 1e-3);
}

TEST_F(ScrollViewTest, ATapOnAButtonInTheContentClicksButADragDoesNot) {
    auto* grid = content->AddComponent<engine::GridLayout>();
    grid->cellSize = {400, 100};
    int clicks[12] = {};
    for (int i = 0; i < 12; ++i) {
        auto* row = GameObject::Create("row" + std::to_string(i), content);
        row->AddComponent<engine::Image>();
        row->AddComponent<engine::Button>()->onClick.Add([&clicks, i] { ++clicks[i]; });
    }
    driver.Step();
    driver.TapWorld({0, 1.5f});  // the first row fills the viewport's top 100 pixels
    EXPECT_EQ(clicks[0], 1);
    Drag({0, 150}, {0, 100}, 5, false);
    // Once the press is a drag, the row under it no longer shows as pressed.
    EXPECT_FALSE(content->GetChild(0)->GetComponent<engine::Button>()->pressed());
    driver.ReleaseWorld({0, 2.5f});
    driver.Step();
    EXPECT_EQ(clicks[0], 1);
    EXPECT_EQ(clicks[1], 0);
    // Rows scrolled out of the viewport are masked: the press lands on nothing of theirs.
    scroll->SetVerticalNormalizedPosition(1);
    driver.Step();
    driver.TapWorld({0, -2.5f});  // below the viewport, where row 4 lies hidden
    for (int c : clicks) EXPECT_LE(c, 1);
    EXPECT_EQ(clicks[4], 0);
}

}  // namespace
