#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// The input of the current frame: the primary pointer (mouse or first finger) with its screen
// position, and the keys the game uses. The window backend or the headless driver feeds it
// before a frame; the engine clears the per-frame edges after the frame.
// Screen positions are in window pixels with y pointing down, as SDL reports them.
class Input {
  public:
    // Keys the game reacts to, beyond typed letters. Tab and BackTab (Shift+Tab) and the arrows
    // move the keyboard focus of menus and dialogs.
    enum class Key { Back, Backspace, Enter, Space, Tab, BackTab, Up, Down, Left, Right };

    // True in the frame the pointer went down.
    static bool PointerDown();
    // True while the pointer is held (including the frame it went down).
    static bool PointerHeld();
    // True in the frame the pointer was released.
    static bool PointerUp();
    // The pointer's last screen position.
    static Vec2 PointerPosition();
    // The pointer's last position in world space, through the camera.
    static Vec2 PointerWorld();
    // True in the frame the key was pressed.
    static bool KeyDown(Key key);
    // True in the frame the back key (Escape, or the platform's back key) was pressed.
    static bool BackKeyDown() { return KeyDown(Key::Back); }
    // Letters a to z typed this frame, lower case, in order.
    static const std::string& TypedLetters();

    // Feeds a pointer press at a screen position.
    static void PressPointer(Vec2 screen);
    // Feeds a pointer move (held or not).
    static void MovePointer(Vec2 screen);
    // Feeds a pointer release at a screen position.
    static void ReleasePointer(Vec2 screen);
    // Feeds a key press.
    static void PressKey(Key key);
    // Feeds a typed letter (other characters are ignored).
    static void TypeLetter(char c);

    // Takes one key's press of this frame away from every later reader.
    static void TakeKey(Key key);
    // Takes this frame's key presses and typed letters away from every later reader (a layer
    // over the whole screen that owns the keyboard while it shows).
    static void ClearKeys();
    // Clears the per-frame edges (called by the engine after each frame).
    static void EndFrame();
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace engine
