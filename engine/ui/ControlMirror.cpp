#include "engine/ui/ControlMirror.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

struct State {
    std::vector<Ref<Button>> buttons;
    std::vector<std::string> names;
    int frames = 0;
};

State& S() {
    static State* s = new State;
    return *s;
}

std::string Trim(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
    std::string out;
    for (size_t i = a; i < b; ++i) {
        const char c = text[i];
        // One line per name: line breaks of a label become spaces.
        out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    return out;
}

}  // namespace

std::string ControlMirror::Words(const std::string& objectName) {
    std::string name = objectName;
    const std::string suffix = "Button";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.erase(name.size() - suffix.size());
    }
    auto upper = [&name](size_t i) {
        return i < name.size() && std::isupper(static_cast<unsigned char>(name[i])) != 0;
    };
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '_' || c == '-') {
            out += ' ';
            continue;
        }
        if (upper(i) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]))) out += ' ';
        // A word after the first is lower case, unless it is a run of capitals ("OK").
        if (!out.empty() && upper(i) && !upper(i + 1) && (i == 0 || !upper(i - 1))) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        out += c;
    }
    return Trim(out);
}

std::string ControlMirror::NameOf(const Button* button) {
    if (!button) return "";
    if (!button->accessibleName.empty()) return button->accessibleName;
    std::string texts;
    for (const Text* t : button->gameObject()->GetComponentsInChildren<Text>()) {
        const std::string line = Trim(t->text);
        if (line.empty()) continue;
        texts += (texts.empty() ? "" : " ") + line;
    }
    return texts.empty() ? Words(button->gameObject()->name()) : texts;
}

void ControlMirror::Refresh() {
    State& s = S();
    std::vector<Ref<Button>> buttons;
    std::vector<std::string> names;
    for (Button* b : FocusNavigator::Order()) {
        buttons.emplace_back(b);
        names.push_back(NameOf(b));
    }
    s.buttons = std::move(buttons);
    if (names == s.names) return;
    s.names = std::move(names);
#ifdef __EMSCRIPTEN__
    std::string list;
    for (const std::string& n : s.names) list += (list.empty() ? "" : "\n") + n;
    EM_ASM({
        if (Module["appControls"]) Module["appControls"](UTF8ToString($0));
    }, list.c_str());
#endif
}

void ControlMirror::Update() {
    State& s = S();
#ifdef __EMSCRIPTEN__
    // A page stops drawing while nothing changes: every frame is looked at, so the last one
    // before a pause leaves the page's list as the screen stands.
    s.frames = PERIOD;
#endif
    if (++s.frames < PERIOD) return;
    s.frames = 0;
    Refresh();
}

const std::vector<std::string>& ControlMirror::Names() {
    return S().names;
}

bool ControlMirror::Press(int index) {
    State& s = S();
    if (index < 0 || static_cast<size_t>(index) >= s.buttons.size()) return false;
    Button* b = s.buttons[static_cast<size_t>(index)].Get();
    if (!b || !b->isActiveAndEnabled() || !b->IsInteractable()) return false;
    b->Click();
    // The press changes the screen: a resting window wakes and the mirror follows next frame.
    s.frames = PERIOD - 1;
    Engine::Wake();
    return true;
}

void ControlMirror::Reset() {
    State& s = S();
    s.buttons.clear();
    s.names.clear();
    s.frames = 0;
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// A mirrored button pressed on the page (a screen reader's activation).
extern "C" EMSCRIPTEN_KEEPALIVE int app_press_control(int index) {
    return engine::ControlMirror::Press(index) ? 1 : 0;
}
#endif
