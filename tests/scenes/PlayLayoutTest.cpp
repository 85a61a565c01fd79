#include "scenes/PlayLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/scenes/ShapeSizes.h"

using engine::Vec2;

namespace {

// A round button's face, and its caption's box below it.
Box ButtonFace(Vec2 c) {
    return {c, {PlayLayout::BUTTON, PlayLayout::BUTTON}};
}
Box Caption(Vec2 c) {
    return {{c.x, c.y - 74}, {92, 36}};
}
// How far the bonus button's ready glow reaches from its centre.
constexpr float GLOW = 64;

// The distance from a point to the nearest point of a box.
float DistanceToBox(Vec2 p, const Box& b) {
    const float dx = std::max({b.Left() - p.x, 0.0f, p.x - b.Right()});
    const float dy = std::max({b.Bottom() - p.y, 0.0f, p.y - b.Top()});
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

TEST(PlayLayoutTest, TheReferencePortraitIsTheDesignedScreen) {
    const PlayLayout l = PlayLayout::For({720, 1280});
    EXPECT_FALSE(l.landscape);
    EXPECT_FLOAT_EQ(l.strip.pos.y, 442);
    EXPECT_FLOAT_EQ(l.rows.pos.y, 188.5f);
    EXPECT_FLOAT_EQ(l.rows.size.x, 620);
    EXPECT_FLOAT_EQ(l.rows.size.y, 377);
    EXPECT_FLOAT_EQ(l.preview.pos.y, -48);
    EXPECT_FLOAT_EQ(l.wheel.pos.y, -345);
    EXPECT_FLOAT_EQ(l.wheelScale, 1);
    EXPECT_FLOAT_EQ(l.shuffle.x, -272);
    EXPECT_FLOAT_EQ(l.shuffle.y, -515);
    EXPECT_FLOAT_EQ(l.bonus.y, -170);
    EXPECT_FLOAT_EQ(l.topBar.pos.y, 575);
}

TEST(PlayLayoutTest, EveryShapeKeepsPartsApartInsideTheFrameAndReadable) {
    for (const ShapeSize& s : ShapeSizes()) {
        const Vec2 canvas = s.Canvas();
        const PlayLayout l = PlayLayout::For(canvas);
        SCOPED_TRACE(s.name);
        EXPECT_EQ(l.landscape, canvas.y < 1280);
        // The parts, each inside the page's gold frame (24 from the edge).
        const Box pause{l.topBar.pos + l.pause, {88, 88}};
        const Box coins{l.topBar.pos + l.coins, {170, 68}};
        const std::vector<Box> parts = {
            pause,          coins,           l.strip,         l.rows,
            l.preview,      ButtonFace(l.shuffle), ButtonFace(l.hint), ButtonFace(l.bonus),
            Caption(l.shuffle), Caption(l.hint), Caption(l.bonus)};
        for (const Box& b : parts) EXPECT_TRUE(b.Inside(canvas, 24)) << b.pos.x << "," << b.pos.y;
        EXPECT_TRUE(l.wheel.Inside(canvas, 24));
        EXPECT_TRUE(l.topBar.Inside(canvas));
        // No two parts overlap (a caption belongs to its own button); the round wheel keeps
        // clear of the boxes, and of the round buttons with their glow.
        const float radius = l.wheel.size.x / 2;
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (i >= 5 && j == i + 3) continue;
                EXPECT_FALSE(parts[i].Overlaps(parts[j])) << "parts " << i << " and " << j;
            }
            if (i >= 5 && i < 8) continue;
            EXPECT_GE(DistanceToBox(l.wheel.pos, parts[i]), radius) << "part " << i;
        }
        for (Vec2 b : {l.shuffle, l.hint}) {
            EXPECT_GE(Vec2::Distance(b, l.wheel.pos), radius + PlayLayout::BUTTON / 2);
        }
        EXPECT_GE(Vec2::Distance(l.bonus, l.wheel.pos), radius + GLOW);
        // The strip and the rows lie under the title bar.
        EXPECT_LE(l.strip.Top(), l.topBar.Bottom());
        // Targets of at least 44 window pixels; the wheel's letters never smaller on screen
        // than in the old letterboxed canvas, and the rows keep room for readable cells.
        EXPECT_GE(88 * s.Scale(), 44.0f);
        EXPECT_GE(PlayLayout::BUTTON * s.Scale(), 44.0f);
        EXPECT_GE(l.wheelScale * s.Scale(), s.OldScale() - 1e-4f);
        EXPECT_GE(l.rows.size.x, 560);
        EXPECT_GE(l.rows.size.y, 290);
        if (l.landscape) {
            // Side by side: the strip and the rows left of the wheel's side.
            EXPECT_LT(l.rows.Right(), ButtonFace(l.shuffle).Left());
            EXPECT_LT(l.strip.Right(), l.preview.Left());
        } else {
            // Portrait: the rows reach down to the preview, which sits just over the wheel;
            // the short messages in its place (the widest 640) clear the bonus button's badge.
            EXPECT_NEAR(l.rows.Bottom(), l.preview.Top(), 10);
            EXPECT_LE(l.preview.Bottom() - (l.wheel.pos.y + radius), 80);
            const Box message{l.preview.pos, {640, 60}};
            const Box bonusWithBadge{{l.bonus.x, l.bonus.y + 10}, {PlayLayout::BUTTON, 124}};
            EXPECT_FALSE(message.Overlaps(bonusWithBadge));
        }
        if (!l.landscape && canvas.y > 1280) {
            // A taller portrait gives its height to the rows and the wheel.
            const PlayLayout ref = PlayLayout::For({canvas.x, 1280});
            EXPECT_GT(l.rows.size.y, ref.rows.size.y);
            EXPECT_GT(l.wheelScale, ref.wheelScale);
        }
    }
}

TEST(PlayLayoutTest, MessagesStandClearOfTheWheelAndTheButtonsInEveryShape) {
    for (const ShapeSize& s : ShapeSizes()) {
        const Vec2 canvas = s.Canvas();
        const PlayLayout l = PlayLayout::For(canvas);
        SCOPED_TRACE(s.name);
        // The bonus button's count badge sits on its top right.
        const Box count{l.bonus + Vec2{40, 40}, {72, 40}};
        const std::vector<Box> around = {l.wheel, ButtonFace(l.shuffle), ButtonFace(l.hint),
                                         ButtonFace(l.bonus), count, l.rows, l.strip};
        for (const Box& m : {l.message, l.meaning}) {
            EXPECT_TRUE(m.Inside(canvas, 24)) << m.pos.x << "," << m.pos.y;
            for (size_t i = 0; i < around.size(); ++i) {
                EXPECT_FALSE(m.Overlaps(around[i])) << "part " << i;
            }
            EXPECT_LE(m.Top(), l.topBar.Bottom() + 0.5f);
        }
        // The short message also keeps clear of the bonus button's ready glow.
        EXPECT_GE(DistanceToBox(l.bonus, l.message), GLOW);
        // A short message keeps its pill's height; in landscape it leaves the word in the
        // preview readable, in portrait it takes the preview's place (the bubble goes as it
        // comes).
        if (l.landscape) {
            EXPECT_FALSE(l.message.Overlaps(l.preview));
        } else {
            EXPECT_EQ(l.message.pos, l.preview.pos);
        }
        EXPECT_FLOAT_EQ(l.message.size.y, PlayLayout::MESSAGE.y);
        EXPECT_GE(l.message.size.x, 380);
        // The meaning has room for its one line of the smallest text.
        EXPECT_GE(l.meaning.size.y, 28 + 20);
    }
}
