#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vec2.h"

namespace engine {

// Keeps a user-interface root the size of the camera's canvas, which has the window's shape.
// The user-interface system checks it before every layout pass (so before input dispatch): when
// the window changed shape (a dragged edge, fullscreen, a phone's rotation) the root takes the
// new size and onResize tells the scene, which lays its nodes out for it. Children that stretch
// with a RectLayout follow by themselves.
class CanvasScaler : public Component {
  public:
    // Raised with the new canvas size after the root took it (not at the first sizing).
    Event<Vec2> onResize;

    // Takes the camera's canvas size now; true when it changed.
    bool Sync();
    // Brings every active scaler of the loaded scenes to the camera's canvas (the user-interface
    // system's layout pass calls it first).
    static void SyncAll();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
