#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// The live scalers, so a layout pass checks them without walking the scene.
std::vector<CanvasScaler*>& Live() {
    static std::vector<CanvasScaler*> live;
    return live;
}

}  // namespace

void CanvasScaler::Awake() {
    gameObject()->SetSize(Camera::CanvasSize());
    Live().push_back(this);
    UiSystem::Install();
}

void CanvasScaler::OnDestroy() {
    std::erase(Live(), this);
}

bool CanvasScaler::Sync() {
    const Vec2 want = Camera::CanvasSize();
    const Vec2 have = gameObject()->size();
    if (want.x == have.x && want.y == have.y) return false;
    gameObject()->SetSize(want);
    UiSystem::CancelPress();
    onResize.Invoke(want);
    return true;
}

void CanvasScaler::SyncAll() {
    // A copy: a resize handler may build or remove scalers.
    const std::vector<CanvasScaler*> scalers = Live();
    for (CanvasScaler* s : scalers) {
        if (std::find(Live().begin(), Live().end(), s) == Live().end()) continue;
        if (!s->IsDestroyed() && s->isActiveAndEnabled()) s->Sync();
    }
}

}  // namespace engine
