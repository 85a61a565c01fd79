/*
 * Fills the shop's labels from the Purchaser's product list and hands a press on a pack back to
 * the Purchaser. One index ties a pack's amount label, price label and product together, so the
 * scene's label lists must keep the order of iapItems. The price, best-value and pile calculations
 * depend only on their arguments.
 */
#include "services/ShopDialog.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "services/Purchaser.h"

std::string ShopDialog::PriceText(float price) {
    char buf[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float, so
    // 4.99f gives "4.99". It adds no terminator, hence the string built up to end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, price);
    if (ec != std::errc()) return "$";
    return "$" + std::string(buf, end);
}

int ShopDialog::BestValueIndex(const std::vector<IAPItem>& items) {
    int best = -1, priced = 0;
    double bestRate = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // Skipping unpriced packs avoids dividing by zero and keeps them out of the count of two.
        if (items[i].price <= 0 || items[i].value <= 0) continue;
        ++priced;
        double rate = items[i].value / static_cast<double>(items[i].price);
        bool larger = best >= 0 && items[i].value > items[static_cast<size_t>(best)].value;
        // Rates a rounding apart (80 for $2, 200 for $4.99) count as equal.
        if (best < 0 || rate > bestRate * 1.005 || (rate >= bestRate * 0.995 && larger)) {
            best = static_cast<int>(i);
            bestRate = rate;
        }
    }
    return priced >= 2 ? best : -1;
}

int ShopDialog::PileSize(const std::vector<IAPItem>& items, size_t index) {
    if (index >= items.size()) return 1;
    int smaller = 0;
    for (const IAPItem& item : items) {
        // The strict comparison gives equal packs equal piles: values 80, 200, 200 and 500 give 1,
        // 2, 2 and 4.
        if (item.value < items[index].value) ++smaller;
    }
    return std::min(smaller + 1, 4);
}

void ShopDialog::Start() {
    Dialog::Start();
    Purchaser* purchaser = Purchaser::instance();
    if (!purchaser) {
        engine::Log::Warning("ShopDialog: no purchaser; the packs show nothing");
        return;
    }
    std::string coinName = ingameCurrencyName;
    // The cast matters because tolower is undefined for negative char values.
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
