#include "platform/store/PurchaseSheetView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/net/ViewBuilder.h"
#include "platform/store/PurchaseStore.h"

namespace platform {

namespace {
const engine::Color BACKDROP = engine::Color::Hex(0x000000, 0.6f);
const engine::Color SHEET = engine::Color::Hex(0xfafafa);
const engine::Color INK = engine::Color::Hex(0x202124);
}  // namespace

void PurchaseSheetView::Awake() {
    root_ = ViewBuilder::Canvas(gameObject(), "StoreSheet", "StoreSheet", 1);
}

void PurchaseSheetView::LateUpdate() {
    if (!root_) return;
    bool open = PurchaseStore::Instance().controller().PendingSheet().has_value();
    if (open && !sheet_) Build();
    if (!open && sheet_) {
        engine::GameObject::Destroy(sheet_.Get());
        sheet_ = {};
    }
}

void PurchaseSheetView::Build() {
    const Product& product = *PurchaseStore::Instance().controller().PendingSheet();
    engine::GameObject* backdrop =
        ViewBuilder::Panel(root_.Get(), "Sheet", {0, 0}, {720, 1280}, BACKDROP);
    sheet_ = backdrop;
    engine::GameObject* panel = ViewBuilder::Panel(backdrop, "Panel", {0, -400}, {720, 480}, SHEET);
    ViewBuilder::Label(panel, "Title", "Confirm purchase", {0, 180}, {660, 60}, 40, INK, true);
    ViewBuilder::Label(panel, "Product", product.id, {0, 110}, {660, 50}, 32, INK);
    ViewBuilder::Label(panel, "Notice", NOTICE, {0, 20}, {640, 100}, 28,
                       engine::Color::Hex(0xb3261e), true);
    ViewBuilder::Button(panel, "Buy", "Buy", {150, -140}, {240, 90}, engine::Color::Hex(0x1a73e8),
                        [] { PurchaseStore::Instance().controller().AnswerSheet(true); });
    ViewBuilder::Button(panel, "Cancel", "Cancel", {-150, -140}, {240, 90},
                        engine::Color::Hex(0x5f6368),
                        [] { PurchaseStore::Instance().controller().AnswerSheet(false); });
}

}  // namespace platform
