/*
 * Turns drags and page requests into a glide that ends exactly on a page. ManualAwake sets up the
 * page positions; until then points is empty and a move changes only the index, dots and label.
 * OnEndDrag picks a page, MoveToPage sets target and lerp, and Update then carries the scroll view
 * part of the way each frame. Clearing lerp is what stops a glide, whether on arrival, on a touch
 * or through SetPage.
 */
#include "menus/SnapScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MenuAudio.h"
#include "ui/Timer.h"

std::vector<float> SnapScrollRect::PagePoints(int32_t s) {
    std::vector<float> out;
    if (s <= 0) return out;
    // A single page rests at 0, as the formula below would divide by zero. Five pages give 0,
    // 0.25, 0.5, 0.75 and 1.
    if (s == 1) return {0.0f};
    for (int32_t i = 0; i < s; ++i) out.push_back(static_cast<float>(i) / (s - 1));
    return out;
}

int32_t SnapScrollRect::NearestPage(const std::vector<float>& pts, float position) {
    int32_t best = 0;
    // Starting at page 1 means an empty list is not read and gives 0.
    for (int32_t i = 1; i < static_cast<int32_t>(pts.size()); ++i) {
        if (std::fabs(pts[i] - position) < std::fabs(pts[best] - position)) best = i;
    }
    return best;
}

int32_t SnapScrollRect::SwipePage(const std::vector<float>& pts, int32_t current, float position,
                                  int32_t dir, float step) {
    int32_t s = static_cast<int32_t>(pts.size());
    if (s == 0) return 0;
    current = std::clamp(current, 0, s - 1);
    if (dir >= 0) {
        for (int32_t i = current; i < s; ++i) {
            // A release within a fifth of a step of the current or next page settles there;
            // otherwise the first page beyond the release wins. With five pages, from page 1
            // (0.25), a release at 0.28 stays on 1, 0.32 goes to 2, and 0.54 also goes to 2
            // although it is slightly past it.
            if (i <= current + 1 && std::fabs(pts[i] - position) <= step / 5) return i;
            if (pts[i] > position) return i;
        }
        return s - 1;
    }
    // The same rule mirrored: from page 2 (0.5), a release at 0.43 is too far off to stay and
    // lands on page 1, the first one below it.
    for (int32_t i = current; i >= 0; --i) {
        if (i >= current - 1 && std::fabs(pts[i] - position) <= step / 5) return i;
        if (pts[i] < position) return i;
    }
    return 0;
}

float SnapScrollRect::GlideStep(float position, float goal, float elasticity, int32_t spd,
                                float dt) {
    // The cap at 1 lets a long frame land on the goal instead of overshooting it. With elasticity
    // 1, speed 10 and dt 0.02, t is 0.2, so a glide from 0 to 0.5 first moves to 0.1.
    float t = std::clamp(elasticity * spd * dt, 0.0f, 1.0f);
    return position + (goal - position) * t;
}

void SnapScrollRect::ManualAwake(int32_t pageCount) {
    // Counts below 1 become one page, so points has an entry for index 0.
    screens = std::max(1, pageCount);
    points = PagePoints(screens);
    stepSize = screens > 1 ? 1.0f / (screens - 1) : 0.0f;
    indicators.clear();
    if (indicatorRoot) {
        for (int i = 0; i < indicatorRoot->childCount(); ++i) {
            engine::GameObject* dot = indicatorRoot->GetChild(i);
            // Inactive children are skipped, so the dots are numbered by their order among the
            // active ones.
            if (!dot->activeSelf()) continue;
            if (auto* image = dot->GetComponent<engine::Image>()) indicators.push_back(image);
        }
    }
}

void SnapScrollRect::ChangePage(int32_t pageIndex) {
    index = std::clamp(pageIndex, 0, std::max(0, screens - 1));
    for (size_t i = 0; i < indicators.size(); ++i) {
        indicators[i]->color =
            engine::Color::Hex(static_cast<int32_t>(i) == index ? dotOn : dotOff);
    }
    if (tabName) tabName->text = tabNamePrefix + std::to_string(index + 1);
    // Raised on each call, even when clamping leaves the page as it was, as with NextPage on the
    // last page.
    onPageChanged.Invoke(index);
}

void SnapScrollRect::SetPage(int32_t pageIndex) {
    ChangePage(pageIndex);
    // Ends a running glide, which would otherwise pull the view from the new page toward the old
    // target.
    lerp = false;
    if (!points.empty()) SetPosition(points[index]);
}

void SnapScrollRect::MoveToPage(int32_t pageIndex) {
    ChangePage(pageIndex);
    if (points.empty()) return;
    target = points[index];
    lerp = true;
}

void SnapScrollRect::NextPage() {
    MoveToPage(index + 1);
    MenuAudio::PlayButton();
}

void SnapScrollRect::PreviousPage() {
    MoveToPage(index - 1);
    MenuAudio::PlayButton();
}

void SnapScrollRect::Start() {
    if (!scroll) return;
    // The handlers capture this, so their ids are kept for OnDestroy to remove them.
    beginId_ = scroll->onBeginDrag.Add([this] { OnBeginDrag(); });
    endId_ = scroll->onEndDrag.Add([this](engine::Vec2 v) { OnEndDrag(v); });
    // A touch stops a glide at once (a pending quick-swipe move still comes).
    downId_ = scroll->onPointerDown.Add([this] { lerp = false; });
}

void SnapScrollRect::OnDestroy() {
    if (!scroll) return;
    scroll->onBeginDrag.Remove(beginId_);
    scroll->onEndDrag.Remove(endId_);
    scroll->onPointerDown.Remove(downId_);
}

void SnapScrollRect::Update() {
    if (dragging_) beginDragTimer += engine::Time::deltaTime;
    if (!lerp || !scroll) return;
    float pos = GlideStep(Position(), target, scroll->elasticity, speed, engine::Time::deltaTime);
    // Moving by a fraction of the distance only creeps closer, so the last bit is snapped;
    // clearing lerp also ends the need for frames.
    if (std::fabs(pos - target) < 0.0005f) {
        pos = target;
        lerp = false;
    }
    SetPosition(pos);
}

void SnapScrollRect::OnBeginDrag() {
    dragging_ = true;
    beginDragTimer = 0;
    lerp = false;
}

void SnapScrollRect::OnEndDrag(engine::Vec2 releaseVelocity) {
    dragging_ = false;
    float release = Position();
    if (beginDragTimer > 0.15f) {
        MoveToPage(NearestPage(points, release));
        return;
    }
    // Content moving right means the player swiped toward the previous page.
    float velocity = scroll && scroll->horizontal ? releaseVelocity.x : releaseVelocity.y;
    direction = velocity > 0 ? -1 : 1;
    int32_t from = index;
    int32_t dir = direction;
    // The page, release point and direction are copied now, so a change during the 0.1 second wait
    // does not alter which page is chosen.
    Timer::Schedule(this, 0.1f, [this, from, release, dir] {
        MoveToPage(SwipePage(points, from, release, dir, stepSize));
    });
}

float SnapScrollRect::Position() const {
    if (!scroll) return 0;
    return scroll->horizontal ? scroll->normalizedPosition().x : scroll->normalizedPosition().y;
}

void SnapScrollRect::SetPosition(float position) {
    if (!scroll) return;
    // Starts from the whole current position so that the other axis keeps its value.
    engine::Vec2 p = scroll->normalizedPosition();
    if (scroll->horizontal) {
        p.x = position;
    } else {
        p.y = position;
    }
    scroll->SetNormalizedPosition(p);
}
