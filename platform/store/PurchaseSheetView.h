#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "platform/store/SheetStyle.h"

namespace engine {
class GameObject;
}

namespace platform {

// Draws the sandbox store's confirmation sheet while a purchase waits for the player: the
// product's name and price from its listing (its identifier when it has none), a plain notice
// that no money is charged, and Buy and Cancel, which answer the store. It is drawn in the look
// the game passes in (SetStyle), at the foot of the screen. While it shows, the back key answers
// Cancel and reaches nothing beneath (the shop under it, which credits the coins, stays open).
// It sits on an object that survives scene loads and only reads the store's state each frame.
class PurchaseSheetView : public engine::Component {
  public:
    // The notice on every sheet.
    static constexpr const char* NOTICE =
        "Sandbox store: this is a test purchase. No money is charged.";

    // Sets the look of sheets built from now on (the game calls it as it sets its services up).
    static void SetStyle(const SheetStyle& style);
    // The look in use.
    static const SheetStyle& Style();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    void Build();
    void TakeBackKey();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> sheet_;
    // The canvas size the sheet was built for.
    engine::Vec2 sheetCanvas_;
    int keysHook_ = 0;
    static inline SheetStyle style_;
};

}  // namespace platform
