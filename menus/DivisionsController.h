#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "flow/BaseController.h"

namespace engine {
class GameObject;
class GridLayout;
}  // namespace engine

class SnapScrollRect;

// The book screen: every book on buttons grouped into division pages that the player swipes
// through. The Introduction's page is shown in the classic mode only. Each button takes the look
// of its mode and turns gold once its book is finished in that mode; the last page visited is
// remembered.
class DivisionsController : public BaseController {
  public:
    // Backgrounds of the book buttons: classic, random modes, finished.
    engine::Color classicSprite = engine::Color::Hex(0xfdf8ee);
    engine::Color randomSprite = engine::Color::Hex(0xeef3f8);
    engine::Color goldSprite = engine::Color::Hex(0xf3d58a);
    // The area one page wide.
    engine::GameObject* mainUI = nullptr;
    // The pager content.
    engine::GameObject* scrollContent = nullptr;
    // The grid of pages.
    engine::GridLayout* contentLayoutGroup = nullptr;
    // The pager.
    SnapScrollRect* snapScroll = nullptr;
    // The grid of page dots.
    engine::GameObject* indicators = nullptr;

    // Sizes the pager content and its pages to the screen.
    void UpdateUI();
    // Restyles every book button for the current mode.
    void UpdateDivisionChildren();
    // Pages shown in the current mode (the Introduction's only in the classic mode).
    int32_t VisiblePages() const;
    // The pager page of a stored division in a mode.
    static int32_t PageOfDivision(int32_t storedDivision, bool classic);

  protected:
    void Next() override;
    void Update() override;
};
