/*
 * Runs a layout function when attached and again on each resize of the canvas scaler found above
 * the node, and unhooks itself when destroyed.
 */
#include "ui/ShapeLayout.h"

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/CanvasScaler.h"

ShapeLayout* ShapeLayout::Attach(engine::GameObject* node,
                                 std::function<void(engine::Vec2)> apply) {
    auto* layout = node->AddComponent<ShapeLayout>();
    layout->apply_ = std::move(apply);
    // The search starts at the node itself and the nearest scaler wins. Without one, no resize is
    // followed and Apply uses Camera::CanvasSize.
    for (engine::GameObject* o = node; o; o = o->parent()) {
        if (auto* scaler = o->GetComponent<engine::CanvasScaler>()) {
            layout->scaler_ = scaler;
            break;
        }
    }
    if (engine::CanvasScaler* scaler = layout->scaler_.Get()) {
        // The handler holds a Ref, not a bare pointer, so it can tell when the component is gone.
        engine::Ref<ShapeLayout> ref(layout);
        layout->resizeId_ = scaler->onResize.Add([ref](engine::Vec2) {
            if (ref && !ref->IsDestroyed()) ref->Apply();
        });
    }
    // Runs before Attach returns, so the nodes the function places must exist by then.
    layout->Apply();
    return layout;
}

void ShapeLayout::Place(engine::GameObject* node, const Box& box) {
    if (!node) return;
    node->SetLocalPosition(box.pos);
    node->SetSize(box.size);
}

void ShapeLayout::Apply() {
    if (!apply_) return;
    engine::CanvasScaler* scaler = scaler_.Get();
    apply_(scaler ? scaler->gameObject()->size() : engine::Camera::CanvasSize());
}

void ShapeLayout::OnDestroy() {
    if (engine::CanvasScaler* scaler = scaler_.Get()) scaler->onResize.Remove(resizeId_);
}
