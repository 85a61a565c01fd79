#include "scenes/HomeLayout.h"

#include <algorithm>
#include <cmath>

#include "ui/ShapeLayout.h"

using engine::Vec2;

namespace {

// The verse of the day panel's designed width and height.
constexpr Vec2 VERSE{640, 186};
// The emblem's diameter with its shadow.
constexpr float EMBLEM = 350;
// The Play button.
constexpr Vec2 PLAY{440, 112};
// The row of Continue and the modes' button, and the gap between them.
constexpr float RESUME_ROW = 620;
constexpr float ROW_GAP = 16;
// From the verse panel's centre to Play's, and from Play's to the switches' row.
constexpr float VERSE_TO_PLAY = 154;
constexpr float PLAY_TO_SWITCHES = 136;
// The switches' row centre above the canvas's foot, and the reach of their captions below it.
constexpr float SWITCHES_FROM_FOOT = 162;
constexpr float CAPTION_FOOT = 100;

// Splits the row of the designed Play button into Continue and, on its right, the modes.
void PlayRow(HomeLayout& l, float x, float y, float room) {
    const float width = std::min(RESUME_ROW, room);
    const float resumeW = std::round(width * 0.655f);
    const float modesW = width - ROW_GAP - resumeW;
    const float left = x - width / 2;
    l.resume = {{left + resumeW / 2, y}, {resumeW, PLAY.y}};
    l.play = {{left + resumeW + ROW_GAP + modesW / 2, y}, {modesW, PLAY.y}};
}

void Switches(HomeLayout& l, float x, float y, float spacing) {
    for (int i = 0; i < 4; ++i) l.switches[i] = {x + spacing * (static_cast<float>(i) - 1.5f), y};
}

}  // namespace

HomeLayout HomeLayout::For(Vec2 canvas) {
    HomeLayout l;
    const float top = canvas.y / 2;
    const float foot = -canvas.y / 2;
    l.landscape = ShapeLayout::IsLandscape(canvas);
    l.coins = {-canvas.x / 2 + 138, top - 100};
    l.run = {canvas.x / 2 - 156, top - 100};

    if (!l.landscape) {
        l.cross = {0, top - 100};
        l.title = {{0, top - 200}, {640, 150}};
        l.rule = {0, top - 285};
        l.subtitle = {{0, top - 332}, {620, 50}};
        // The verse, Play and the switches keep to the foot; the emblem sits between them and
        // the title, so a taller screen opens the space around it.
        const float switchesY = foot + SWITCHES_FROM_FOOT;
        PlayRow(l, 0, switchesY + PLAY_TO_SWITCHES, canvas.x - 64);
        l.verse = {0, l.play.pos.y + VERSE_TO_PLAY};
        const float verseTop = l.verse.y + VERSE.y / 2;
        const float subtitleFoot = l.subtitle.Bottom();
        l.emblem = {0, (subtitleFoot + verseTop) / 2 - 19};
        l.statistics = {262, l.emblem.y + 135};
        l.milestones = {262, l.emblem.y - 45};
        l.calendar = {-262, l.statistics.y};
        l.myVerses = {-262, l.milestones.y};
        Switches(l, 0, switchesY, 164);
        return l;
    }

    // Landscape: two columns inside the page's frame, [-half + 50, -15] and [15, half - 50].
    const float half = canvas.x / 2;
    const float colW = half - 65;
    const float leftX = -(half - 35) / 2;
    const float rightX = (half - 35) / 2;
    // The title below the corner pills, the cross between them.
    l.cross = {leftX, top - 100};
    l.title = {{leftX, top - 215}, {colW, 140}};
    l.rule = {leftX, top - 290};
    l.subtitle = {{leftX, top - 332}, {colW, 50}};
    const float emblemTop = l.subtitle.Bottom() - 16;
    const float emblemFoot = foot + 40;
    l.emblemScale = std::min(1.0f, (emblemTop - emblemFoot) / EMBLEM);
    l.emblem = {leftX, (emblemTop + emblemFoot) / 2};
    l.statistics = {leftX + 230 * l.emblemScale + 8, l.emblem.y + 100 * l.emblemScale};
    l.milestones = {l.statistics.x, l.emblem.y - 80 * l.emblemScale};
    l.calendar = {leftX - 230 * l.emblemScale - 8, l.statistics.y};
    l.myVerses = {l.calendar.x, l.milestones.y};

    // The verse, Play and the switches as one block, centred in the right half below the pills.
    l.verseScale = std::min(1.0f, colW / VERSE.x);
    const float block = VERSE.y * l.verseScale / 2 + VERSE_TO_PLAY + PLAY_TO_SWITCHES + CAPTION_FOOT;
    const float roomTop = top - 150;
    const float roomFoot = foot + 36;
    const float blockTop = (roomTop + roomFoot) / 2 + block / 2;
    l.verse = {rightX, blockTop - VERSE.y * l.verseScale / 2};
    PlayRow(l, rightX, l.verse.y - VERSE_TO_PLAY, colW);
    Switches(l, rightX, l.play.pos.y - PLAY_TO_SWITCHES, std::min(164.0f, (colW - 104) / 3));
    return l;
}
