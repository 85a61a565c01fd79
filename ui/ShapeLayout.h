#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "ui/Box.h"

namespace engine {
class CanvasScaler;
class GameObject;
}  // namespace engine

// A piece of a screen laid out for the canvas's shape: a layout function, given the canvas size,
// places the piece's nodes (from a pure layout of boxes). It runs when attached and again
// whenever the canvas changes shape (a window dragged, fullscreen, a phone turned), so the
// current scene is laid out anew in place and keeps its state. Home, the menus, the play
// screen and the dialogs each attach theirs.
class ShapeLayout : public engine::Component {
  public:
    // Lays a piece out with apply now and after every change of its canvas. The component goes
    // on node (a screen's canvas or a dialog's root), under the canvas whose size is passed.
    static ShapeLayout* Attach(engine::GameObject* node, std::function<void(engine::Vec2)> apply);
    // Places a node on a box: its position and size.
    static void Place(engine::GameObject* node, const Box& box);
    // True for a canvas laid out side by side: one lower than the reference portrait's 1280
    // (so wider than it is high). A square canvas has the portrait's height and keeps its
    // arrangement, with the width to spare.
    static bool IsLandscape(engine::Vec2 canvas) { return canvas.y < 1280 && canvas.x > canvas.y; }

    // Runs the layout function for the canvas's current size.
    void Apply();

  protected:
    void OnDestroy() override;

  private:
    std::function<void(engine::Vec2)> apply_;
    engine::Ref<engine::CanvasScaler> scaler_;
    engine::Event<engine::Vec2>::Id resizeId_ = 0;
};
