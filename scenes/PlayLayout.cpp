#include "scenes/PlayLayout.h"

#include <algorithm>
#include <cmath>

#include "ui/ShapeLayout.h"

using engine::Vec2;

namespace {

// Inside the page's gold frame (24 from the edge) with a little air.
constexpr float EDGE = 40;
// The title bar's height and its centre below the canvas's top.
constexpr float BAR_HEIGHT = 110;
constexpr float BAR_FROM_TOP = 65;
// The verse strip's top below the canvas's top, and its reference height.
constexpr float STRIP_FROM_TOP = 140;
constexpr float STRIP_HEIGHT = 116;
// The word preview bubble (the short messages take its place), and its centre above the
// wheel's rim in portrait: a little air over the rim.
constexpr Vec2 PREVIEW{600, 84};
constexpr float PREVIEW_ABOVE_WHEEL = 52;
// The buttons around the wheel, from its centre, at the reference wheel size.
constexpr Vec2 SHUFFLE_OFFSET{-272, -170};
constexpr Vec2 BONUS_OFFSET{-272, 175};
// Below a round button: its caption (the shuffle's foot is 92 under its centre).
constexpr float CAPTION_FOOT = 92;
// The bonus button's ready glow reaches this far above its centre.
constexpr float GLOW_TOP = 64;
// The shuffle and hint buttons' centres above the canvas's foot (portrait).
constexpr float BUTTONS_FROM_FOOT = 125;
// The widest the strip and the rows grow on a wide canvas.
constexpr float WIDEST_TEXT = 1000;
// Half the width of a caption's words, and the caption's foot below its button's centre.
constexpr float CAPTION_HALF = 46;
constexpr float CAPTION_BELOW = 92;
// How far right of the bonus button's centre its count badge reaches (past its glow).
constexpr float BONUS_BADGE_REACH = 76;
// How far above the bonus button's centre its count badge reaches.
constexpr float BONUS_COUNT_TOP = 60;
// The air kept around a short message.
constexpr float MESSAGE_AIR = 4;

// How far above the wheel's centre the bonus button sits, for a wheel of scale k with the
// buttons bx to its side: the designed height, or higher where its caption would touch the
// wheel's rim.
float BonusRise(float k, float bx) {
    const float r = PlayLayout::WHEEL * k / 2;
    const float dx = bx - CAPTION_HALF;
    const float clear = dx < r ? std::sqrt(r * r - dx * dx) + CAPTION_BELOW + 2 : 0.0f;
    return std::max(BONUS_OFFSET.y * k, clear);
}

}  // namespace

PlayLayout PlayLayout::For(Vec2 canvas) {
    PlayLayout l;
    const float top = canvas.y / 2;
    const float foot = -canvas.y / 2;
    l.landscape = ShapeLayout::IsLandscape(canvas);
    // The title bar across the whole width, pause at the left and the coins at the right.
    l.topBar = {{0, top - BAR_FROM_TOP}, {canvas.x, BAR_HEIGHT}};
    l.pause = {-canvas.x / 2 + 90, -6};
    l.coins = {canvas.x / 2 - 124, -6};
    l.nameWidth = std::min(280.0f + (canvas.x - 720), 640.0f);

    if (!l.landscape) {
        // Portrait: strip, rows, preview and the wheel with its buttons, top to bottom.
        const float extra = std::max(0.0f, canvas.y - 1280);
        const float width = std::min(canvas.x - 100, WIDEST_TEXT);
        const float stripH = STRIP_HEIGHT + std::min(extra * 0.1f, 60.0f);
        l.strip = {{0, top - STRIP_FROM_TOP - stripH / 2}, {width, stripH}};
        // The extra height goes to the wheel (a quarter, within what the width allows) and to
        // the rows (the rest).
        const float widest = canvas.x < 800 ? 1.2f : 1.4f;
        l.wheelScale = std::clamp(1.0f + extra * 0.25f / WHEEL, 1.0f, widest);
        const float k = l.wheelScale;
        const float wheelY = foot + BUTTONS_FROM_FOOT - SHUFFLE_OFFSET.y * k;
        l.wheel = {{0, wheelY}, {WHEEL * k, WHEEL * k}};
        const float bx = std::min(-SHUFFLE_OFFSET.x * k, canvas.x / 2 - 88);
        l.shuffle = {-bx, wheelY + SHUFFLE_OFFSET.y * k};
        l.hint = {bx, wheelY + SHUFFLE_OFFSET.y * k};
        l.bonus = {-bx, wheelY + BonusRise(k, bx)};
        // The preview sits just over the wheel, and the rows take everything from the verse
        // strip down to it.
        // It clears the bonus button's count badge too (which rises with a larger wheel).
        const float previewY = std::max(wheelY + WHEEL * k / 2 + PREVIEW_ABOVE_WHEEL,
                                        l.bonus.y + BONUS_COUNT_TOP + PREVIEW.y / 2 + 20);
        l.preview = {{0, previewY}, PREVIEW};
        const float rowsTop = l.strip.Bottom() - 7;
        const float rowsBottom = previewY + PREVIEW.y / 2 + 6;
        l.rows = {{0, (rowsTop + rowsBottom) / 2}, {width, rowsTop - rowsBottom}};
        l.compliment = {0, l.rows.pos.y + 78};
        // The short messages and a bonus word's meaning take the preview's place: each comes
        // as the judged word's bubble goes.
        l.message = {{0, previewY}, MESSAGE};
        l.meaning = {{0, previewY}, MEANING};
        return l;
    }

    // Landscape: the strip and the rows on the left half, the preview over the wheel and its
    // buttons on the right half.
    const float half = canvas.x / 2;
    const float gap = 20;
    // The rows keep the portrait's inset from the frame.
    const float leftEdge = 60;
    const float leftW = std::min(half - leftEdge - gap, WIDEST_TEXT);
    const float leftX = -half + leftEdge + leftW / 2;
    const float extra = std::max(0.0f, canvas.y - 720);
    const float stripH = STRIP_HEIGHT + std::min(extra * 0.15f, 80.0f);
    l.strip = {{leftX, top - STRIP_FROM_TOP - stripH / 2}, {leftW, stripH}};
    const float rowsTop = l.strip.Bottom() - 7;
    const float rowsBottom = foot + EDGE;
    l.rows = {{leftX, (rowsTop + rowsBottom) / 2}, {leftW, rowsTop - rowsBottom}};
    l.compliment = {leftX, l.rows.pos.y + 40};

    const float rightX = half / 2 - (EDGE - gap) / 2;
    const float rightW = half - EDGE - gap;
    const float previewY = top - STRIP_FROM_TOP - PREVIEW.y / 2;
    l.preview = {{rightX, previewY}, {std::min(PREVIEW.x, rightW), PREVIEW.y}};
    // The wheel's cluster (the wheel, the bonus glow above-left, the captions of shuffle and
    // hint below) fills what is left of the right half.
    const float clusterTop = previewY - PREVIEW.y / 2 - 16;
    const float clusterFoot = foot + EDGE;
    const float height = clusterTop - clusterFoot;
    // The largest wheel whose cluster fits both ways (within a readable range).
    const float byWidth = (rightW - 2 * GLOW_TOP) / (2 * -SHUFFLE_OFFSET.x);
    float k = std::min(byWidth, 1.25f);
    for (; k > 0.6f; k -= 0.01f) {
        // Above the wheel's centre: the bonus glow, and over the wheel's top a short message.
        const float above = std::max(BonusRise(k, -SHUFFLE_OFFSET.x * k) + GLOW_TOP,
                                     WHEEL * k / 2 + MESSAGE.y + 2 * MESSAGE_AIR - 16);
        if (CAPTION_FOOT - SHUFFLE_OFFSET.y * k + above <= height) break;
    }
    l.wheelScale = k;
    const float wheelY = clusterFoot + CAPTION_FOOT - SHUFFLE_OFFSET.y * k;
    l.wheel = {{rightX, wheelY}, {WHEEL * k, WHEEL * k}};
    l.shuffle = {rightX + SHUFFLE_OFFSET.x * k, wheelY + SHUFFLE_OFFSET.y * k};
    l.hint = {rightX - SHUFFLE_OFFSET.x * k, wheelY + SHUFFLE_OFFSET.y * k};
    l.bonus = {rightX + BONUS_OFFSET.x * k, wheelY + BonusRise(k, -SHUFFLE_OFFSET.x * k)};
    // The short messages stand in the band over the wheel's top, clear of the bonus glow and
    // count on their left; the meaning covers the preview (it begins with the word) and the air under it.
    const float msgLeft = l.bonus.x + BONUS_BADGE_REACH + MESSAGE_AIR;
    const float msgRight = rightX + rightW / 2;
    const float msgWidth = std::min(MESSAGE.x, msgRight - msgLeft);
    const float msgY = wheelY + WHEEL * k / 2 + MESSAGE_AIR + MESSAGE.y / 2;
    l.message = {{(msgLeft + msgRight) / 2, msgY}, {msgWidth, MESSAGE.y}};
    const float meaningH = std::min(MEANING.y, 2 * (previewY - clusterTop));
    l.meaning = {{rightX, previewY}, {std::min(MEANING.x, rightW), meaningH}};
    return l;
}
