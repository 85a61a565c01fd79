#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace platform {

// Draws the sandbox store's confirmation sheet while a purchase waits for the player: the
// product, a plain notice that no money is charged, and Buy and Cancel, which answer the store.
// It sits on an object that survives scene loads and only reads the store's state each frame.
class PurchaseSheetView : public engine::Component {
  public:
    // The notice on every sheet.
    static constexpr const char* NOTICE =
        "Sandbox store: this is a test purchase. No money is charged.";

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    void Build();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> sheet_;
};

}  // namespace platform
