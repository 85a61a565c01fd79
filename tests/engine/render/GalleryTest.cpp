#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentBackend.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/Gallery.h"
#include "tests/support/EngineTest.h"

using engine::Color;
using engine::Vec2;

namespace {

class GalleryTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Audio::UseSilent();
        gallery.Build();
        driver.Step(3);
    }

    Color At(engine::Offscreen& t, Vec2 canvasPoint) { return t.PixelAtWorld(canvasPoint * 0.01f); }

    Gallery gallery;
};

bool Near(Color a, Color b, float tol = 3.0f / 255) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Counts pixels brighter than a level inside a canvas rectangle (centre and size, y up).
int Ink(engine::Offscreen& t, Vec2 center, Vec2 size, float level = 0.6f) {
    int n = 0;
    for (int y = 0; y < static_cast<int>(size.y); ++y) {
        for (int x = 0; x < static_cast<int>(size.x); ++x) {
            Vec2 p = center - size * 0.5f + Vec2{static_cast<float>(x), static_cast<float>(y)};
            Color c = t.PixelAtWorld(p * 0.01f);
            if (c.r > level && c.g > level && c.b > level) ++n;
        }
    }
    return n;
}

TEST_F(GalleryTest, EveryWidgetShowsWhereItWasPlacedAndThePngIsWritten) {
    engine::Offscreen target;
    ASSERT_TRUE(target.ok());
    Color bg = target.renderer().background;
    target.Draw();

    EXPECT_TRUE(Near(At(target, {-270, 420}), Color(1, 0, 0)));
    EXPECT_TRUE(Near(At(target, {-135, 420}), Color(0, 1, 0)));
    EXPECT_TRUE(Near(At(target, {-135 + 52, 420 + 52}), bg));  // the rounded corner is cut
    EXPECT_TRUE(Near(At(target, {0, 420}), Color(0, 0, 1)));
    EXPECT_TRUE(Near(At(target, {135, 420}), bg));                        // the ring's hole
    EXPECT_TRUE(Near(At(target, {135 + 47, 420}), Color(1, 1, 0)));       // its band
    EXPECT_TRUE(Near(At(target, {270 + 25, 420 + 25}), Color(1, 0, 1)));  // filled quarter
    EXPECT_TRUE(Near(At(target, {270 - 25, 420 + 25}), bg));  // the empty quarter of the dial
    EXPECT_TRUE(Near(At(target, {-200, 50}), Color(0, 1, 1)));
    EXPECT_TRUE(Near(At(target, {150, 50}), bg));                      // beyond 60% of the bar
    EXPECT_TRUE(Near(At(target, {-130, -60}), Color::Hex(0xe07a1f)));  // button face

    // Half a white box over the background.
    Color half{(1 + bg.r) / 2, (1 + bg.g) / 2, (1 + bg.b) / 2};
    EXPECT_TRUE(Near(At(target, {-90, -180}), half, 4.0f / 255));

    // Text leaves ink where its labels are.
    EXPECT_GT(Ink(target, {0, 570}, {680, 90}), 300);
    EXPECT_GT(Ink(target, {0, -60}, {300, 90}), 150);
    EXPECT_GT(Ink(target, {0, -310}, {640, 140}), 500);
    // The reference line of the verse is aligned right: ink near the right edge of its line.
    EXPECT_GT(Ink(target, {250, -322}, {140, 24}), 30);

    // Sprites: each grid cell holds some of the sprite colour.
    const int sprites = static_cast<int>(engine::SpriteLibrary::Names().size());
    int spriteCells = 0;
    for (int i = 0; i < sprites; ++i) {
        int col = i % 7, row = i / 7;
        Vec2 c{-(7 * 80 + 6 * 12) / 2.0f + 40 + col * 92.0f, 230 + 125 - 35 - row * 80.0f};
        bool found = false;
        for (int dy = -25; dy <= 25 && !found; dy += 5) {
            for (int dx = -25; dx <= 25 && !found; dx += 5) {
                found = Near(At(target, c + Vec2{static_cast<float>(dx), static_cast<float>(dy)}),
                             Color::Hex(0xf2c14e), 10.0f / 255);
            }
        }
        spriteCells += found;
    }
    EXPECT_EQ(spriteCells, sprites);

    // Scroll view: the first rows show inside the viewport, the rest are clipped away.
    EXPECT_TRUE(Near(At(target, {250, -490 + 80 - 40}), Color::Hex(0x5d6b8a)));
    EXPECT_TRUE(Near(At(target, {-250, -575}), bg));  // below the viewport: nothing
    // The line on its own layer.
    EXPECT_TRUE(Near(At(target, {0, -620}), Color(1, 0.4f, 0.7f), 4.0f / 255));

    auto path = std::filesystem::temp_directory_path() /
                ("velmora_gallery_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(target.SavePng(path.string()));
    SDL_Surface* back = IMG_Load(path.string().c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 720);
    EXPECT_EQ(back->h, 1280);
    // The picture is opaque, blended edges included.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ABGR8888, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* px = static_cast<const Uint8*>(rgba->pixels);
    EXPECT_EQ(px[3], 255);
    EXPECT_EQ(px[(1279 * rgba->pitch) + 719 * 4 + 3], 255);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(back);
    if (!std::getenv("VELMORA_KEEP_PNG")) std::filesystem::remove(path);
}

TEST_F(GalleryTest, ScrollingTheListMovesItsRowsAndAStillFrameRasterisesNothing) {
    engine::Offscreen target;
    target.Draw();
    size_t cached = target.renderer().textCache().Size();
    target.Draw();
    EXPECT_EQ(target.renderer().textCache().rasterisedLastFrame(), 0);
    EXPECT_EQ(target.renderer().textCache().Size(), cached);

    gallery.scroll->SetVerticalNormalizedPosition(0);
    driver.Step();
    target.Draw();
    // The last row now sits at the viewport's bottom.
    EXPECT_TRUE(Near(At(target, {250, -490 - 80 + 10 + 30}), Color::Hex(0x4a5670)));
}

// Pixels of two outputs that differ.
int Differences(engine::Offscreen& a, engine::Offscreen& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            Color p = a.Pixel(x, y), q = b.Pixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++n;
        }
    }
    return n;
}

// A frame that changed in a few places is drawn only there, over the frame kept from before,
// and comes out pixel for pixel as the same frame drawn whole; a change of most of the screen
// (or of what lies under everything) draws the whole frame.
TEST_F(GalleryTest, AChangeRedrawsOnlyItsPartAndMatchesTheWholeFrame) {
    engine::Offscreen target;
    ASSERT_TRUE(target.ok());
    target.Draw();
    const int whole = 720 * 1280;
    engine::GameObject* cover = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        bool partial;
    };
    for (const Case& c : std::vector<Case>{
             {"nothing", [] {}, true},
             {"colour", [&] { gallery.circle->color = Color(0.2f, 0.3f, 0.9f); }, true},
             {"place",
              [&] {
                  auto* o = gallery.ring->gameObject();
                  o->SetLocalPosition(o->localPosition() + Vec2{7.5f, -3.25f});
              },
              true},
             {"text", [&] { gallery.buttonLabel->text = "Pressed"; }, true},
             {"hidden", [&] { gallery.rounded->SetEnabled(false); }, true},
             {"shown again", [&] { gallery.rounded->SetEnabled(true); }, true},
             {"group alpha", [&] { gallery.group->SetAlpha(0.3f); }, true},
             {"inside the clipped list",
              [&] { gallery.scroll->SetVerticalNormalizedPosition(0.4f); }, true},
             {"the line above its layer",
              [&] {
                  gallery.line->SetPositions({{-3, -6.1f}, {0.2f, -5.9f}, {3, -6}});
              },
              true},
             {"a new graphic",
              [&] {
                  cover = engine::GameObject::Create("Cover", gallery.canvas);
                  cover->SetSize({60, 60});
                  cover->SetLocalPosition({-250, 400});
                  cover->AddComponent<engine::Image>()->color = Color(1, 1, 1, 0.5f);
              },
              true},
             {"most of the screen",
              [&] {
                  cover->SetLocalPosition({0, 0});
                  cover->SetSize({700, 1200});
              },
              false},
             {"the background", [&] { target.renderer().background = Color(0.3f, 0, 0); }, false},
         }) {
        c.change();
        driver.Step();
        target.Draw();
        const SDL_Rect r = target.renderer().redrawn();
        if (c.partial) {
            EXPECT_LT(r.w * r.h, whole / 3) << c.what;
            const bool still = std::string(c.what) == "nothing";
            EXPECT_EQ(r.w * r.h > 0, !still) << c.what;
        } else {
            EXPECT_EQ(r.w * r.h, whole) << c.what;
        }
        engine::Offscreen fresh;
        fresh.renderer().background = target.renderer().background;
        fresh.Draw();
        EXPECT_EQ(Differences(target, fresh), 0) << c.what;
    }
}

TEST_F(GalleryTest, TheButtonClicksAndPlaysItsSound) {
    driver.TapWorld({0.5f, -0.6f});
    EXPECT_EQ(gallery.clicks, 1);
    EXPECT_EQ(engine::Audio::Silent()->PlayCount("click"), 1);
    // The label over the face does not take the press away.
    driver.TapWorld({0, -0.6f});
    EXPECT_EQ(gallery.clicks, 2);
}

}  // namespace
