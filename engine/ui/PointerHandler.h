#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that takes pointer events from the user-interface system. A press goes to the
// nearest handler that takes clicks on the hit object or above it, and to the nearest one that
// takes drags; a press that moves farther than the drag threshold becomes a drag and no longer
// clicks. Adding a handler installs the user-interface system.
class PointerHandler : public Component {
  public:
    // True when this handler takes presses and clicks (it then stops them going further up).
    virtual bool HandlesClick() const { return false; }
    // True when this handler takes drags.
    virtual bool HandlesDrag() const { return false; }
    // The pointer went down on this handler.
    virtual void OnPointerDown(const PointerEvent&) {}
    // The pointer that went down on this handler was released (anywhere).
    virtual void OnPointerUp(const PointerEvent&) {}
    // The pointer was pressed and released on this handler without dragging.
    virtual void OnPointerClick(const PointerEvent&) {}
    // A drag started (the pointer moved past the threshold while held).
    virtual void OnBeginDrag(const PointerEvent&) {}
    // The dragged pointer moved.
    virtual void OnDrag(const PointerEvent&) {}
    // The drag ended with the release.
    virtual void OnEndDrag(const PointerEvent&) {}

  protected:
    void Awake() override;
};

}  // namespace engine
