#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "services/IAPItem.h"
#include "ui/Dialog.h"

namespace engine {
class Text;
}

// The shop: one pack per configured product of the Purchaser, with its coin amount and its
// price from the configured list, and a press on a pack starts its purchase. The coins of a
// completed purchase are credited by the Purchaser, so a purchase completing after the shop has
// closed pays as well.
class ShopDialog : public Dialog {
  public:
    // The coin name shown after each amount.
    std::string ingameCurrencyName = "Coins";
    // The currency symbol (the price labels use "$").
    std::string realCurrencySymbol = "$";
    // One amount label per pack, in the order of the Purchaser's items.
    std::vector<engine::Ref<engine::Text>> numRubyTexts;
    // One price label per pack, in the same order.
    std::vector<engine::Ref<engine::Text>> priceTexts;

    // A pack was pressed: the button sound, then the purchase of the item at index.
    void OnBuyProduct(int index);

    // The price label of a price: "$" and the price in its shortest decimal form.
    static std::string PriceText(float price);
    // The pack that gives the most coins for its price (the larger pack among equals), or -1
    // when there are fewer than two priced packs and so nothing to compare.
    static int BestValueIndex(const std::vector<IAPItem>& items);
    // The coins drawn in the pile of the pack at index: one for the smallest pack and one more
    // for each smaller pack beside it, at most four, so the piles grow with the packs.
    static int PileSize(const std::vector<IAPItem>& items, size_t index);

  protected:
    void Start() override;
};
