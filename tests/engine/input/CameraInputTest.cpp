/*
 * Checks the mapping between window pixels and world units, and how long input states last. The
 * driver feeds in pointer and key events, which are readable at once; a step then ends the frame
 * and clears the one-frame edges.
 */
#include <gtest/gtest.h>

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

TEST_F(CameraInputTest, LetterboxedScreenToWorld) {
    const Case cases[] = {
        {720, 1280, {360, 640}, {0, 0}},        // canvas size: centre is the origin
        {720, 1280, {0, 0}, {-3.6f, 6.4f}},     // top-left corner
        {450, 800, {225, 400}, {0, 0}},         // the default window, same aspect
        {450, 800, {450, 800}, {3.6f, -6.4f}},  // bottom-right corner
        {1440, 1280, {360, 0}, {-3.6f, 6.4f}},  // wide window: bars left and right
        {720, 2560, {0, 640}, {-3.6f, 6.4f}},   // tall window: bars above and below
    };
    for (const Case& c : cases) {
        Camera::SetScreenSize(c.w, c.h);
        // A 1440x1280 window fits the 720x1280 canvas at scale 1, leaving bars of (1440 - 720) / 2
        // = 360 pixels, so pixel x 360 is the canvas's left edge at -3.6.
        Vec2 w = Camera::ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.w << "x" << c.h;
        Vec2 back = Camera::WorldToScreen(w);
        // Looser than above because these are pixels, about a hundred to a world unit.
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
