/*
 * Holds one shared input state that the feeding calls write and the queries read. Pointer edges,
 * key presses and letters last until EndFrame, while the held flag and the position carry over to
 * later frames.
 */
#include "engine/input/Input.h"

#include <array>
#include <cctype>

#include "engine/input/Camera.h"
#include "engine/core/Resets.h"

namespace engine {

namespace {
const Resets::Entry inputReset{[] { Input::Reset(); }};
}  // namespace

namespace {
struct State {
    bool down = false;
    bool held = false;
    bool up = false;
    Vec2 position;
    // One slot per Key, indexed by the enumerator's value; a key added to the enum needs a larger
    // array.
    std::array<bool, 10> keys{};
    std::string letters;
};

// Built on first use, so it is ready whatever order static objects are initialised in.
State& S() {
    static State s;
    return s;
}
}  // namespace

bool Input::PointerDown() {
    return S().down;
}
bool Input::PointerHeld() {
    return S().held;
}
bool Input::PointerUp() {
    return S().up;
}
Vec2 Input::PointerPosition() {
    return S().position;
}
Vec2 Input::PointerWorld() {
    return Camera::ScreenToWorld(S().position);
}
bool Input::KeyDown(Key key) {
    return S().keys[static_cast<size_t>(key)];
}
const std::string& Input::TypedLetters() {
    return S().letters;
}

void Input::PressPointer(Vec2 screen) {
    S().position = screen;
    S().down = true;
    S().held = true;
}

void Input::MovePointer(Vec2 screen) {
    S().position = screen;
}

void Input::ReleasePointer(Vec2 screen) {
    S().position = screen;
    S().held = false;
    // The down edge stays set, so a press and release fed before the same frame show both edges
    // with held already false.
    S().up = true;
}

void Input::PressKey(Key key) {
    S().keys[static_cast<size_t>(key)] = true;
}

void Input::TypeLetter(char c) {
    // std::isalpha is undefined for negative char values, hence the cast.
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) S().letters.push_back(static_cast<char>(std::tolower(u)));
}

void Input::TakeKey(Key key) {
    S().keys[static_cast<size_t>(key)] = false;
}

void Input::ClearKeys() {
    S().keys = {};
    S().letters.clear();
}

void Input::EndFrame() {
    S().down = false;
    S().up = false;
    S().keys = {};
    S().letters.clear();
}

void Input::Reset() {
    S() = State{};
}

}  // namespace engine
