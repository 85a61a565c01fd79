#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "play/LineDrawer.h"
#include "play/Pan.h"
#include "scenes/MainEx.h"
#include "scenes/PlayLayout.h"
#include "tests/play/PlayScene.h"

namespace {

// The play screen in a window that changes shape.
class MainExShapeTest : public PlayScene {};

// A window turned (or dragged to another shape) mid-verse: the play screen is laid out for the
// new shape in place, the swipe under the finger is dropped unjudged, and the letters answer at
// their new places.
TEST_F(MainExShapeTest, ANewWindowShapeLaysThePlayScreenOutAgainAndDropsTheSwipe) {
    struct Portrait {
        ~Portrait() { engine::Camera::SetScreenSize(720, 1280); }
    } restore;
    Start(1, 0, 0);
    Pan* pan = Pan::instance();
    LineDrawer* drawer = LineDrawer::instance();
    ASSERT_NE(pan, nullptr);
    ASSERT_NE(drawer, nullptr);
    ASSERT_GE(pan->letterPositions->size(), 2u);
    const engine::Vec2 first = (*pan->letterPositions)[0];
    driver.PressWorld(first);
    driver.Step();
    driver.MoveWorld((*pan->letterPositions)[1]);
    driver.Step();
    ASSERT_EQ(drawer->spelled.Slots().size(), 2u);

    engine::Camera::SetScreenSize(1280, 720);
    driver.Step();
    EXPECT_TRUE(drawer->spelled.Empty());
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_FLOAT_EQ(canvas->size().x, 1280);
    const PlayLayout landscape = PlayLayout::For({1280, 720});
    engine::GameObject* frame = canvas->FindChild("WheelFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->localPosition().x, landscape.wheel.pos.x);
    // The slots moved with the wheel to the right half.
    const engine::Vec2 moved = (*pan->letterPositions)[0];
    EXPECT_GT(moved.x, 0);
    EXPECT_NE(moved.x, first.x);
    // The held finger's release judges nothing.
    driver.ReleaseWorld(moved);
    driver.Step();
    EXPECT_TRUE(drawer->spelled.Empty());
    // A new swipe meets the letters where they are now.
    driver.PressWorld(moved);
    driver.Step();
    driver.MoveWorld((*pan->letterPositions)[1]);
    driver.Step();
    EXPECT_EQ(drawer->spelled.Slots().size(), 2u);
    driver.ReleaseWorld((*pan->letterPositions)[1]);
    driver.Step();
    // And back to portrait: the designed screen again.
    engine::Camera::SetScreenSize(720, 1280);
    driver.Step();
    EXPECT_FLOAT_EQ(frame->localPosition().y, MainEx::WHEEL_Y);
    EXPECT_FLOAT_EQ(canvas->size().y, 1280);
}

}  // namespace
