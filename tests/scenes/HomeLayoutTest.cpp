#include "scenes/HomeLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "scenes/UiFactory.h"
#include "tests/scenes/ShapeSizes.h"

using engine::Vec2;

TEST(HomeLayoutTest, TheReferencePortraitIsTheDesignedScreen) {
    const HomeLayout l = HomeLayout::For({720, 1280});
    EXPECT_FLOAT_EQ(l.emblem.y, 75);
    EXPECT_FLOAT_EQ(l.verse.y, -188);
    EXPECT_FLOAT_EQ(l.play.pos.y, -342);
    EXPECT_FLOAT_EQ(l.switches[0].x, -246);
    EXPECT_FLOAT_EQ(l.switches[0].y, -478);
    EXPECT_FLOAT_EQ(l.statistics.x, 262);
    EXPECT_FLOAT_EQ(l.coins.x, -222);
}

TEST(HomeLayoutTest, EveryShapeKeepsPartsApartInsideTheFrameAndReadable) {
    for (const ShapeSize& s : ShapeSizes()) {
        const Vec2 canvas = s.Canvas();
        const HomeLayout l = HomeLayout::For(canvas);
        SCOPED_TRACE(s.name);
        // The emblem's gold rim; the title and the subtitle as far as their words reach (their
        // label boxes are larger); the verse panel's text and reference.
        const float e = 340 * l.emblemScale;
        std::vector<Box> parts = {
            {l.cross, {60, 60}},
            {l.title.pos, {440, 110}},
            {l.rule, {380, 24}},
            {l.subtitle.pos, {500, 40}},
            {l.emblem, {e, e}},
            {{l.statistics.x, l.statistics.y - 25}, {104, 154}},
            {l.verse, Vec2{640, 180} * l.verseScale},
            l.play,
            {l.coins, {200, 88}},
            {l.run, {236, 88}},
        };
        parts.push_back(l.resume);
        for (const Vec2& sw : l.switches) parts.push_back({{sw.x, sw.y - 25}, {104, 154}});
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(parts[i].Inside(canvas, 24)) << "part " << i;
            for (size_t j = i + 1; j < parts.size(); ++j) {
                // The statistics button stands beside the emblem's round face, in its box's
                // corner.
                if (i == 4 && j == 5) continue;
                EXPECT_FALSE(parts[i].Overlaps(parts[j])) << "parts " << i << " and " << j;
            }
        }
        const float reach = (l.statistics - l.emblem).Length();
        EXPECT_GE(reach, e / 2 + 52);
        // The emblem and title on one side and the verse and Play on the other in landscape.
        if (l.landscape) {
            EXPECT_LT(l.title.Right(), l.verse.x - 320 * l.verseScale);
            EXPECT_LT(l.emblem.x, 0);
            EXPECT_GT(l.play.pos.x, 0);
            EXPECT_GT(l.resume.Left(), 0);
        }
        // Text never smaller on screen than in the old letterboxed canvas; targets of 44 pixels.
        EXPECT_GE(l.verseScale * s.Scale(), s.OldScale() - 1e-4f);
        EXPECT_GE(88 * s.Scale(), 44.0f);
    }
}

TEST(CardScaleTest, CardsFitEveryCanvasAtAReadableSize) {
    // The tallest cards of the game: the pause menu and the statistics (portrait form).
    for (const Vec2 card : {Vec2{600, 736}, Vec2{660, 1120}, Vec2{600, 420}}) {
        for (const ShapeSize& s : ShapeSizes()) {
            const Vec2 canvas = s.Canvas();
            const float k = UiFactory::CardScale(card, canvas);
            SCOPED_TRACE(s.name);
            EXPECT_LE(k, 1.0f);
            const Box fitted{{0, 0}, (card + Vec2{16, 26}) * k};
            EXPECT_TRUE(fitted.Inside(canvas, UiFactory::CARD_AIR));
            // Never smaller on screen than the card was in the old letterboxed canvas.
            EXPECT_GE(k * s.Scale(), s.OldScale() - 1e-4f);
        }
    }
}
