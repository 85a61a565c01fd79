#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/HeldFrame.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Offscreen;
using engine::Vec2;

namespace {

// Scenes drawn into a 720 x 1280 software target: one target pixel per canvas pixel.
class OffscreenTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->SetLocalScale(0.01f);
        canvas->SetSize({720, 1280});
    }

    Image* Box(Vec2 pos, Vec2 size, Color c, GameObject* parent = nullptr) {
        auto* o = GameObject::Create("box", parent ? parent : canvas);
        o->SetLocalPosition(pos);
        o->SetSize(size);
        auto* img = o->AddComponent<Image>();
        img->color = c;
        return img;
    }

    // Pixel at a canvas point given from the canvas centre, y up.
    Color At(Vec2 canvasPoint) { return target.PixelAtWorld(canvasPoint * 0.01f); }

    GameObject* canvas = nullptr;
    Offscreen target;
};

void ExpectColor(Color got, Color want, float tol = 2.5f / 255) {
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
}

TEST_F(OffscreenTest, ImagesShowTheirColourAndLeaveTheBackgroundAround) {
    ASSERT_TRUE(target.ok());
    target.renderer().background = Color(0, 0, 0);
    Box({0, 0}, {200, 100}, Color(1, 0, 0));
    auto* circle = Box({0, 300}, {100, 100}, Color(0, 1, 0));
    circle->shape = Image::Shape::Circle;
    target.Draw();
    ExpectColor(At({0, 0}), Color(1, 0, 0));
    ExpectColor(At({95, 45}), Color(1, 0, 0));
    ExpectColor(At({110, 0}), Color(0, 0, 0));
    ExpectColor(At({0, 300}), Color(0, 1, 0));
    // The corner of the circle's box is outside the circle.
    ExpectColor(At({-45, 345}), Color(0, 0, 0));
    // The rim is smoothed: near the top of the circle (centre at pixel 360, 340) a row holds
    // pixels that are part green, part background.
    int partial = 0;
    for (int x = 320; x <= 400; ++x) {
        float g = target.Pixel(x, 291).g;
        if (g > 0.1f && g < 0.9f) ++partial;
    }
    EXPECT_GE(partial, 2);
}

TEST_F(OffscreenTest, FilledShapesHaveNoSeamsBetweenTheirTriangles) {
    target.renderer().background = Color(0, 0, 0);
    auto* rounded = Box({-150, 0}, {200, 120}, Color(0, 1, 0));
    rounded->shape = Image::Shape::RoundedRectangle;
    rounded->cornerRadius = 30;
    auto* circle = Box({150, 0}, {160, 160}, Color(0, 1, 0));
    circle->shape = Image::Shape::Circle;
    // A square turned by 45 degrees: a diamond whose triangles have axis-aligned legs.
    auto* diamond = Box({0, 300}, {100, 100}, Color(0, 1, 0));
    diamond->gameObject()->SetLocalRotation(45);
    target.Draw();
    int off = 0;
    // Inside the shapes, a few pixels away from their rims, every pixel is the fill colour.
    for (int y = 640 - 50; y <= 640 + 50; ++y) {
        for (int x = 360 - 150 - 70; x <= 360 - 150 + 70; ++x) off += target.Pixel(x, y).g < 0.99f;
        for (int x = 510 - 50; x <= 510 + 50; ++x) off += target.Pixel(x, y).g < 0.99f;
    }
    for (int y = 340 - 30; y <= 340 + 30; ++y) {
        for (int x = 360 - 30; x <= 360 + 30; ++x) off += target.Pixel(x, y).g < 0.99f;
    }
    EXPECT_EQ(off, 0);
    // And nothing outside the diamond: its box's corners stay dark.
    EXPECT_LT(target.Pixel(360 - 45, 340 - 45).g, 0.01f);
}

TEST_F(OffscreenTest, TransparentGroupBlendsWithWhatIsBeneath) {
    target.renderer().background = Color(0, 0, 0);
    Box({0, 0}, {300, 300}, Color(0, 0, 1));
    auto* group = GameObject::Create("group", canvas);
    group->SetAlpha(0.5f);
    auto* inner = GameObject::Create("inner", group);
    inner->SetAlpha(0.5f);
    Box({0, 0}, {100, 100}, Color(1, 1, 1), inner);
    target.Draw();
    // White at a quarter over blue.
    ExpectColor(At({0, 0}), Color(0.25f, 0.25f, 1.0f), 4.0f / 255);
    ExpectColor(At({120, 0}), Color(0, 0, 1));
}

TEST_F(OffscreenTest, RotatedAndScaledImagesCoverTheirTransformedRectangle) {
    target.renderer().background = Color(0, 0, 0);
    auto* img = Box({0, 0}, {400, 40}, Color(1, 1, 0));
    img->gameObject()->SetLocalRotation(90);
    img->gameObject()->SetLocalScale({1, 2});
    target.Draw();
    // Rotated a quarter turn: the long side runs up; the scale doubles the short one.
    ExpectColor(At({0, 180}), Color(1, 1, 0));
    ExpectColor(At({35, 0}), Color(1, 1, 0));
    ExpectColor(At({180, 0}), Color(0, 0, 0));
}

TEST_F(OffscreenTest, LineDrawsAlongItsWorldPointsAboveTheWheelLayer) {
    target.renderer().background = Color(0, 0, 0);
    engine::SortingLayer::Define("MyLineRenderer", 10);
    auto* lineObj = GameObject::Create("trail");
    auto* line = lineObj->AddComponent<engine::LineRenderer>();
    line->sortingLayer = "MyLineRenderer";
    line->color = Color(1, 0, 1);
    line->width = 0.2f;
    line->SetPositions({{-2, -2}, {2, -2}, {2, 2}});
    // Drawn later in the tree, but on the default layer: the line stays above it.
    Box({200, -200}, {100, 100}, Color(0, 1, 0));
    target.Draw();
    ExpectColor(At({0, -200}), Color(1, 0, 1));
    ExpectColor(At({200, 0}), Color(1, 0, 1));
    ExpectColor(At({200, -200}), Color(1, 0, 1));
    ExpectColor(At({0, -230}), Color(0, 0, 0));
    ExpectColor(At({0, 0}), Color(0, 0, 0));
}

TEST_F(OffscreenTest, TextLeavesInkInsideItsRectangleOnly) {
    target.renderer().background = Color(0, 0, 0);
    auto* o = GameObject::Create("label", canvas);
    o->SetSize({400, 100});
    auto* t = o->AddComponent<engine::Text>();
    t->text = "MMMM";
    t->fontSize = 60;
    t->color = Color(1, 1, 1);
    t->alignment = engine::TextAlign::Center;
    target.Draw();
    int ink = 0, outside = 0;
    for (int y = 540; y < 740; ++y) {
        for (int x = 100; x < 620; ++x) {
            bool inRect = x >= 160 && x < 560 && y >= 590 && y < 690;
            if (target.Pixel(x, y).r > 0.5f) (inRect ? ink : outside)++;
        }
    }
    EXPECT_GT(ink, 800);
    EXPECT_EQ(outside, 0);
    // Cached: a second frame rasterises nothing.
    target.Draw();
    EXPECT_EQ(target.renderer().textCache().rasterisedLastFrame(), 0);
    EXPECT_EQ(target.renderer().textCache().Size(), 1u);
}

TEST_F(OffscreenTest, ADenserOutputRasterisesTextAtItsOwnPixelSize) {
    auto* o = GameObject::Create("label", canvas);
    o->SetSize({600, 100});
    auto* t = o->AddComponent<engine::Text>();
    t->text = "Sharp";
    t->fontSize = 40;
    t->color = Color(1, 1, 1);
    t->alignment = engine::TextAlign::Center;
    // The width of the ink along the label's middle row, in output pixels.
    auto inkWidth = [](Offscreen& out) {
        int lo = out.width(), hi = -1;
        for (int y = out.height() / 2 - out.height() / 64; y < out.height() / 2 + out.height() / 64;
             ++y) {
            for (int x = 0; x < out.width(); ++x) {
                if (out.Pixel(x, y).r > 0.5f) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            }
        }
        return hi - lo;
    };
    Offscreen dense(1440, 2560);
    dense.renderer().background = Color(0, 0, 0);
    target.renderer().background = Color(0, 0, 0);
    target.Draw();
    dense.Draw();
    int w1 = inkWidth(target), w2 = inkWidth(dense);
    EXPECT_GT(w1, 50);
    EXPECT_NEAR(w2, 2 * w1, w1 * 0.08f);
    // Drawn from a texture made at 80 pixels, not one of 40 scaled up: asking the cache for the
    // 80-pixel line finds it there.
    engine::TextCache& cache = dense.renderer().textCache();
    ASSERT_EQ(cache.Size(), 1u);
    ASSERT_NE(cache.Get("Sharp", engine::FontFace::Sans, false, 80), nullptr);
    EXPECT_EQ(cache.Size(), 1u);
}

TEST_F(OffscreenTest, FilledImageShowsOnlyItsFilledPart) {
    target.renderer().background = Color(0, 0, 0);
    auto* bar = Box({0, 0}, {400, 50}, Color(1, 0, 0));
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    auto* dial = Box({0, 300}, {200, 200}, Color(0, 1, 0));
    dial->shape = Image::Shape::Circle;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = 2;  // from the top, clockwise
    dial->fillAmount = 0.25f;
    target.Draw();
    ExpectColor(At({-150, 0}), Color(1, 0, 0));
    ExpectColor(At({-50, 0}), Color(0, 0, 0));
    ExpectColor(At({40, 340}), Color(0, 1, 0));   // upper right quarter
    ExpectColor(At({-40, 340}), Color(0, 0, 0));  // upper left
    ExpectColor(At({40, 260}), Color(0, 0, 0));   // lower right
}

TEST_F(OffscreenTest, LetterboxKeepsTheCanvasShapeInAWideOutput) {
    Offscreen wide(800, 800);
    wide.renderer().barColor = Color(0, 0, 0);
    wide.renderer().background = Color(0, 0, 1);
    wide.Draw();
    // 1280 tall into 800: scale 0.625, canvas 450 wide centred between bars of 175.
    ExpectColor(wide.Pixel(100, 400), Color(0, 0, 0));
    ExpectColor(wide.Pixel(400, 400), Color(0, 0, 1));
    ExpectColor(wide.Pixel(700, 400), Color(0, 0, 0));
}

TEST_F(OffscreenTest, ScreenshotWritesAPng) {
    Box({0, 0}, {100, 100}, Color(1, 0, 0));
    auto path = std::filesystem::temp_directory_path() /
                ("velmora_offscreen_" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(path);
    ASSERT_TRUE(Offscreen::RenderScreenshot(path.string(), 2));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
    EXPECT_FALSE(Offscreen::RenderScreenshot("/nonexistent-dir/x.png", 1));
    EXPECT_TRUE(engine::Log::Contains("cannot write"));
}

}  // namespace

namespace {

// A frame is recorded before it is sent: an unchanged scene records the same frame, and any
// change that shows (colour, place, text, a new graphic) records a different one.
TEST_F(OffscreenTest, PrepareTellsWhetherTheFrameChanged) {
    Image* box = Box({0, 0}, {100, 100}, Color(0.2f, 0.6f, 0.9f, 1));
    auto* label = GameObject::Create("label", canvas)->AddComponent<engine::Text>();
    label->gameObject()->SetSize({300, 60});
    label->text = "Still";
    engine::Renderer& r = target.renderer();
    EXPECT_TRUE(r.Prepare()) << "the first frame is always new";
    r.Submit();
    EXPECT_FALSE(r.Prepare());
    EXPECT_FALSE(r.Prepare()) << "preparing twice changes nothing";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    for (const Case& c : std::vector<Case>{
             {"colour", [&] { box->color = Color(0.9f, 0.2f, 0.2f, 1); }},
             {"place",
              [&] {
                  box->gameObject()->SetLocalPosition({3, 0});
              }},
             {"alpha", [&] { box->gameObject()->SetAlpha(0.5f); }},
             {"text", [&] { label->text = "Moved"; }},
             {"new graphic",
              [&] {
                  Box({200, 200}, {10, 10}, Color(1, 1, 1, 1));
              }},
             {"output size", [&] { r.SetOutputSize(360, 640); }},
         }) {
        c.change();
        EXPECT_TRUE(r.Prepare()) << c.what;
        r.Submit();
        EXPECT_FALSE(r.Prepare()) << c.what << ", once sent";
    }
    r.Invalidate();
    EXPECT_TRUE(r.Prepare()) << "a lost picture is drawn again";
}

// A held frame shows the picture sent before its hold, whatever the scene under it does since,
// at its own alpha; with nothing sent before the hold it shows its stand-in colour.
TEST_F(OffscreenTest, AHeldFrameShowsThePictureSentBeforeItsHold) {
    target.renderer().background = Color(0, 0, 0);
    Image* page = Box({0, 0}, {720, 1280}, Color(1, 0, 0));
    auto* o = GameObject::Create("held", canvas);
    o->SetSize({720, 1280});
    auto* held = o->AddComponent<engine::HeldFrame>();
    held->standIn = Color(0, 1, 0);
    target.Draw();
    ExpectColor(At({0, 0}), Color(1, 0, 0));  // no hold yet: nothing of its own

    page->color = Color(0, 0, 1);
    held->Hold();
    target.Draw();
    ExpectColor(At({0, 0}), Color(1, 0, 0));
    ExpectColor(At({-300, 600}), Color(1, 0, 0));
    o->SetAlpha(0.5f);
    target.Draw();
    ExpectColor(At({0, 0}), Color(0.5f, 0, 0.5f), 3.0f / 255);
    page->color = Color(1, 1, 1);
    target.Draw();
    ExpectColor(At({0, 0}), Color(1, 0.5f, 0.5f), 3.0f / 255);
    // Textures lost (a device reset): the held picture is gone, the stand-in shows, and the
    // next frame is drawn whole.
    target.renderer().TexturesLost();
    target.Draw();
    ExpectColor(At({0, 0}), Color(0.5f, 1, 0.5f), 3.0f / 255);
    EXPECT_EQ(target.renderer().redrawn().w * target.renderer().redrawn().h, 720 * 1280);
    o->SetAlpha(0);
    target.Draw();
    ExpectColor(At({0, 0}), Color(1, 1, 1));

    // Another output that showed nothing before the hold.
    held->Hold();
    o->SetAlpha(1);
    Offscreen other;
    other.renderer().background = Color(0, 0, 0);
    other.Draw();
    ExpectColor(other.PixelAtWorld({0, 0}), Color(0, 1, 0));
}

}  // namespace
