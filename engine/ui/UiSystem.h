#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class GameObject;
class PointerHandler;

// The user-interface system: installed as engine hooks, it lays out rectangles and grids
// (before input dispatch and at the end of every frame) and turns the primary pointer into
// presses, clicks and drags of the pointer handlers (buttons, scroll views) before the frame's
// updates. The pointer meets graphics in reverse draw order: the topmost raycast target under it
// is hit, and the press goes to the nearest handler on that object or above it. Anything drawn
// above a button that is a raycast target (a dialog's dim overlay) therefore stops it. After the
// pointer, the keyboard focus (FocusNavigator) takes its keys.
class UiSystem {
  public:
    // Installs the hooks (once; later calls do nothing).
    static void Install();
    // Removes the hooks and forgets the press in progress.
    static void Uninstall();
    // True while installed.
    static bool Installed();

    // Lays out every RectLayout and GridLayout of the loaded scenes, parents first.
    static void ApplyLayout();
    // The object of the topmost raycast-target graphic under a world point, or null.
    static GameObject* Raycast(Vec2 world);
    // The handler a press at a world point would go to (null when none).
    static PointerHandler* ClickHandlerAt(Vec2 world);
    // True when the pointer is over a graphic that blocks it (any raycast target).
    static bool IsPointerOverBlocking();
    // True while a press that went down on a user-interface handler is held.
    static bool IsPressing();
    // The handler the current press went to (null when none).
    static PointerHandler* PressedHandler();
    // Distance in world units the pointer must move while held before a press becomes a drag.
    static float DragThreshold();
    // Sets the drag threshold (0.08 world units, 8 canvas pixels, by default).
    static void SetDragThreshold(float worldUnits);

    // Ends the press in progress without a click: a drag stops where it is, the pressed button
    // lets go, and the rest of the press (until its release) reaches nothing. A canvas that
    // changed shape calls it, so nothing under the finger's old place is misapplied.
    static void CancelPress();
    // One frame of pointer dispatch, then of keyboard focus (what the hook runs).
    static void Dispatch();
};

}  // namespace engine
