/*
 * Keeps the confirmation sheet in step with the store: LateUpdate compares the controller's
 * pending product with the sheet on screen and builds or destroys the sheet to match. The buttons
 * and the back key only pass an answer to the controller; the sheet goes in the LateUpdate that
 * finds nothing pending. The style is shared by the class and read only while building, so a new
 * one leaves an open sheet unchanged.
 */
#include "platform/store/PurchaseSheetView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "platform/net/ViewBuilder.h"
#include "platform/store/PurchaseStore.h"

namespace platform {

void PurchaseSheetView::SetStyle(const SheetStyle& style) {
    style_ = style;
}

const SheetStyle& PurchaseSheetView::Style() {
    return style_;
}

void PurchaseSheetView::Awake() {
    root_ = ViewBuilder::Canvas(gameObject(), "StoreSheet", "StoreSheet", 1);
    // Before every update, so no dialog or screen beneath sees the back key.
    keysHook_ =
        engine::Engine::AddHook(engine::Engine::Hook::BeforeUpdate, [this] { TakeBackKey(); });
}

void PurchaseSheetView::OnDestroy() {
    // The hook's callback holds a bare pointer to this component, so it must not outlive it.
    engine::Engine::RemoveHook(keysHook_);
}

void PurchaseSheetView::TakeBackKey() {
    StoreController& controller = PurchaseStore::Instance().controller();
    // With no sheet waiting, the key is left untouched for the screens beneath.
    if (!controller.PendingSheet() || !engine::Input::BackKeyDown()) return;
    engine::Input::TakeKey(engine::Input::Key::Back);
    controller.AnswerSheet(false);
}

void PurchaseSheetView::LateUpdate() {
    if (!root_) return;
    bool open = PurchaseStore::Instance().controller().PendingSheet().has_value();
    // A window that changed shape gets the sheet built again at its new foot.
    const engine::Vec2 canvas = engine::Camera::CanvasSize();
    // Clearing the reference as well lets the next check build the replacement in this same pass.
    if (sheet_ && (canvas.x != sheetCanvas_.x || canvas.y != sheetCanvas_.y)) {
        engine::GameObject::Destroy(sheet_.Get());
        sheet_ = {};
    }
    if (open && !sheet_) Build();
    if (!open && sheet_) {
        engine::GameObject::Destroy(sheet_.Get());
        sheet_ = {};
    }
}

// Needs a pending product: the optional is dereferenced directly, and LateUpdate calls this only
// when it holds one.
void PurchaseSheetView::Build() {
    const Product& product = *PurchaseStore::Instance().controller().PendingSheet();
    const auto& listings = PurchaseStore::Instance().listings;
    const auto listing = listings.find(product.id);
    const std::string title = listing != listings.end() ? listing->second.title : product.id;
    // An empty price drops the price line below, so an unlisted product shows only its identifier.
    const std::string price = listing != listings.end() ? listing->second.price : "";
    const SheetStyle& st = style_;
    // Larger than any canvas, so the whole window dims.
    engine::GameObject* backdrop =
        ViewBuilder::Panel(root_.Get(), "Sheet", {0, 0}, {720 * 3, 1280 * 3}, st.backdrop);
    // The backdrop is the panel's parent, so LateUpdate removes the whole sheet through this one
    // reference.
    sheet_ = backdrop;
    sheetCanvas_ = engine::Camera::CanvasSize();
    const float inset = std::max(0.0f, st.inset);
    // At the canvas's foot, at most a portrait canvas wide.
    const engine::Vec2 size{std::min(sheetCanvas_.x, 720.0f) - 2 * inset, 500};
    // Positions count from the canvas's centre: with a height of 1280 and an inset of 20, the
    // panel's centre is at -640 + 20 + 250 = -370 and its lower edge at -620, 20 above the foot.
    engine::GameObject* panel =
        ViewBuilder::FramedPanel(backdrop, "Panel", {0, -sheetCanvas_.y / 2 + inset + size.y / 2},
                                 size, st.sheet, st.sheetRim, st.radius, true);
    const float text = size.x - 80;
    engine::Text* heading = ViewBuilder::Label(panel, "Title", "Confirm purchase", {0, 180},
                                               {text, 64}, 46, st.ink, st.titleBold);
    heading->font = st.titleFace;
    engine::Text* name =
        ViewBuilder::Label(panel, "Product", title, {0, 112}, {text, 56}, 38, st.ink);
    name->font = st.titleFace;
    if (!price.empty()) {
        engine::Text* cost =
            ViewBuilder::Label(panel, "Price", price, {0, 58}, {text, 48}, 34, st.accent, true);
        cost->font = st.bodyFace;
    }
    engine::Text* notice =
        ViewBuilder::Label(panel, "Notice", NOTICE, {0, -22}, {text, 90}, 28, st.notice, true);
    notice->font = st.bodyFace;
    ViewBuilder::StyledButton(panel, "Buy", "Buy", {150, -160}, {260, 92}, st.primary, st.primary,
                              st.onPrimary, st.bodyFace,
                              [] { PurchaseStore::Instance().controller().AnswerSheet(true); });
    // Centres 300 apart and widths of 260 leave a gap of 40 between the two buttons.
    ViewBuilder::StyledButton(panel, "Cancel", "Cancel", {-150, -160}, {260, 92}, st.secondary,
                              st.secondaryRim, st.onSecondary, st.bodyFace,
                              [] { PurchaseStore::Instance().controller().AnswerSheet(false); });
}

}  // namespace platform
