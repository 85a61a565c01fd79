/*
 * Fills the pack labels from the Purchaser's product list on start, matching labels and products
 * by position, and passes presses on to it.
 */
#include "services/ShopDialog.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "services/Purchaser.h"

std::string ShopDialog::PriceText(float price) {
    char buf[32];
    // to_chars gives the shortest text that reads back as the same float, so 4.99f becomes "$4.99"
    // and 5 becomes "$5".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, price);
    if (ec != std::errc()) return "$";
    return "$" + std::string(buf, end);
}

void ShopDialog::Start() {
    Dialog::Start();
    Purchaser* purchaser = Purchaser::instance();
    if (!purchaser) {
        engine::Log::Warning("ShopDialog: no purchaser; the packs show nothing");
        return;
    }
    std::string coinName = ingameCurrencyName;
    // tolower is undefined for most negative values, which a plain char can hold, hence the
    // unsigned cast.
    for (char& c : coinName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto& items = purchaser->iapItems;
    for (size_t i = 0; i < numRubyTexts.size(); ++i) {
        if (i >= items.size()) {
            engine::Log::Warning("ShopDialog: more pack labels than products");
            break;
        }
        if (auto* amount = numRubyTexts[i].Get()) {
            amount->text = std::to_string(items[i].value) + " " + coinName;
        }
        if (i < priceTexts.size()) {
            if (auto* price = priceTexts[i].Get()) price->text = PriceText(items[i].price);
        }
    }
}

void ShopDialog::OnBuyProduct(int index) {
    PlayButton();
    if (Purchaser::instance()) Purchaser::instance()->BuyProduct(index);
}
