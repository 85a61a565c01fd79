#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using engine::Camera;
using engine::Input;
using engine::Vec2;

namespace {
class CameraInputTest : public EngineTest {
  protected:
    void TearDown() override {
        // The screen size is static, so it is put back for the tests that follow.
        Camera::SetScreenSize(Camera::CANVAS_WIDTH, Camera::CANVAS_HEIGHT);
        EngineTest::TearDown();
    }
};

// Screen points count pixels from the top left with y down; world points have their origin in the
// centre with y up.
struct Case {
    float w, h;
    Vec2 screen;
    Vec2 world;
};
}  // namespace

TEST_F(CameraInputTest, CanvasTakesTheWindowsShape) {
    struct Shape {
        float w, h;
        Vec2 canvas;
    };
    const Shape shapes[] = {
        {720, 1280, {720, 1280}},   // the reference portrait
        {450, 800, {720, 1280}},    // the same aspect, smaller
        {1080, 2400, {720, 1600}},  // a tall phone: the extra height is canvas
        {1280, 720, {1280, 720}},   // a landscape window
        {1920, 1080, {1280, 720}},  // the same aspect, larger
        {844, 390, {1558.15f, 720}},  // a landscape phone
        {1024, 768, {1280, 960}},   // a 4:3 tablet: the long side keeps 1280
        {768, 1024, {960, 1280}},   // the same upright
        {800, 800, {1280, 1280}},   // square
        {0, 0, {720, 1280}},        // no size yet: the reference
    };
    for (const Shape& c : shapes) {
        Vec2 canvas = Camera::CanvasFor(c.w, c.h);
        EXPECT_NEAR(canvas.x, c.canvas.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.y, c.canvas.y, 0.01f) << c.w << "x" << c.h;
        if (c.w > 0) {
            // Same shape as the window, so nothing is letterboxed.
            EXPECT_NEAR(canvas.x / canvas.y, c.w / c.h, 1e-4);
            // Text is never smaller than in the old letterboxed 720 x 1280 canvas.
            EXPECT_GE(c.w / canvas.x + 1e-6f, std::min(c.w / 720, c.h / 1280));
        }
    }
}

TEST_F(CameraInputTest, ScreenToWorldFillsTheWindow) {
    const Case cases[] = {
        {720, 1280, {360, 640}, {0, 0}},        // canvas size: centre is the origin
        {720, 1280, {0, 0}, {-3.6f, 6.4f}},     // top-left corner
        {450, 800, {450, 800}, {3.6f, -6.4f}},  // bottom-right corner, same aspect
        {1280, 720, {0, 0}, {-6.4f, 3.6f}},     // landscape: the corner is the canvas's
        {1920, 1080, {960, 540}, {0, 0}},       // landscape centre
        {1080, 2400, {0, 2400}, {-3.6f, -8.0f}},  // tall phone: no bars above or below
    };
    for (const Case& c : cases) {
        Camera::SetScreenSize(c.w, c.h);
        EXPECT_EQ(Camera::Offset().x, 0);
        Vec2 w = Camera::ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.w << "x" << c.h;
        Vec2 back = Camera::WorldToScreen(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    }
}

TEST_F(CameraInputTest, PointerEdgesLastOneFrameHeldStays) {
    driver.PressWorld({1, 1});
    EXPECT_TRUE(Input::PointerDown());
    driver.Step();
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    driver.MoveWorld({2, -1});
    EXPECT_NEAR(Input::PointerWorld().x, 2, 1e-4);
    driver.ReleaseWorld({2, -1});
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    driver.Step();
    EXPECT_FALSE(Input::PointerUp());
}

TEST_F(CameraInputTest, KeysAndTypedLettersAreFrameEdges) {
    driver.TypeLetter('G');
    driver.TypeLetter('3');
    driver.TypeLetter('o');
    driver.PressKey(Input::Key::Backspace);
    // The capital is lowered, the digit dropped and the order kept.
    EXPECT_EQ(Input::TypedLetters(), "go");
    EXPECT_TRUE(Input::KeyDown(Input::Key::Backspace));
    // Backspace deletes text and must not count as the back key.
    EXPECT_FALSE(Input::BackKeyDown());
    driver.Step();
    EXPECT_EQ(Input::TypedLetters(), "");
    EXPECT_FALSE(Input::KeyDown(Input::Key::Backspace));
}
