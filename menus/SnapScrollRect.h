#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
class Image;
class ScrollView;
class Text;
}  // namespace engine

// A pager over a scroll view: the content holds equal pages side by side and the view always
// comes to rest on one of them. A slow drag settles on the page nearest the release; a quick
// swipe turns one page in its direction. The dots show the current page. Positions are the scroll
// view's normalized positions, page i of s at i / (s - 1).
class SnapScrollRect : public engine::Component {
  public:
    // Number of pages.
    int32_t screens = 1;
    // Normalized position of each page.
    std::vector<float> points;
    // Factor of the glide toward a page.
    int32_t speed = 10;
    // Distance between two pages, normalized.
    float stepSize = 0;
    // The scroll view driven.
    engine::ScrollView* scroll = nullptr;
    // True while gliding toward target.
    bool lerp = false;
    // Position being glided to.
    float target = 0;
    // The current page.
    int32_t index = 0;
    // Object whose active children are the page dots.
    engine::GameObject* indicatorRoot = nullptr;
    // The page dots (collected by ManualAwake).
    std::vector<engine::Image*> indicators;
    // Optional page label and its prefix.
    engine::Text* tabName = nullptr;
    std::string tabNamePrefix;
    // Raised with the new page index whenever the page changes.
    engine::Event<int32_t> onPageChanged;
    // Seconds the current drag has lasted.
    float beginDragTimer = 0;
    // Direction of the last quick swipe: 1 forward, -1 backward.
    int32_t direction = 0;
    // Colours of the lit and unlit dots.
    uint32_t dotOn = 0xd8a93b;
    uint32_t dotOff = 0xc9bfae;

    // Counts the pages (the active children of the content, minus `hidden`), sets up their
    // positions and collects the dots.
    void ManualAwake(int32_t pageCount);
    // Jumps to a page at once (clamped).
    void SetPage(int32_t pageIndex);
    // Glides to a page (clamped).
    void MoveToPage(int32_t pageIndex);
    // Glides to the next page, with the button sound.
    void NextPage();
    // Glides to the previous page, with the button sound.
    void PreviousPage();

    // The page positions of a pager of s pages.
    static std::vector<float> PagePoints(int32_t s);
    // The page nearest a position (the first one on a tie).
    static int32_t NearestPage(const std::vector<float>& points, float position);
    // The page a quick swipe from `current`, released at `position`, lands on.
    static int32_t SwipePage(const std::vector<float>& points, int32_t current, float position,
                             int32_t direction, float stepSize);
    // One frame of a glide: the position moved toward the target.
    static float GlideStep(float position, float target, float elasticity, int32_t speed, float dt);

    // True while it glides to its target.
    bool NeedsFrames() const override { return lerp && scroll; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    float Position() const;
    void SetPosition(float position);
    void ChangePage(int32_t pageIndex);
    void OnBeginDrag();
    void OnEndDrag(engine::Vec2 releaseVelocity);
    bool dragging_ = false;
    int beginId_ = 0;
    int endId_ = 0;
    int downId_ = 0;
};
