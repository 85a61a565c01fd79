/*
 * Plays purchases through from the buy call to the coin balance against the sandbox store, and
 * checks how the shop presents its packs. A test starts the services, buys through Purchaser or by
 * tapping a price in the shop, answers the sandbox sheet with Buy or Cancel, and steps frames
 * until the answer has come in. The outcome is read from the balance, the toast and the log. The
 * ranking of packs is checked apart from that, on plain lists without a scene.
 */
#include "platform/store/PurchaseStore.h"
#include "services/Purchaser.h"
#include "services/ShopDialog.h"
#include "tests/services/ServiceSceneFixture.h"

using engine::GameObject;

class PurchaserTest : public ServiceSceneFixture {
  protected:
    // Buys a pack on the sandbox sheet (Buy pressed) and lets the store answer.
    void BuyOnSheet(int index) {
        // The sheet's button is looked up by name, so a frame has to run between this call and the
        // tap for the sheet to exist.
        Purchaser::instance()->BuyProduct(index);
        driver.Step();
        Tap(GameObject::Find("Buy"));
        driver.StepSeconds(0.5f);
    }
    // Gives null when the controller returns no dialog or one of another type, so check the result
    // before use. The half second lets the dialog open before a test taps in it.
    ShopDialog* OpenShop() {
        auto* shop = dynamic_cast<ShopDialog*>(dc->ShowDialog(DialogType::Shop));
        driver.StepSeconds(0.5f);
        return shop;
    }
};

TEST_F(PurchaserTest, BuyingOfflineShowsTheConnectionToastAndStartsNothing) {
    // The network must be down before StartServices, because the store tries to initialise while
    // those frames run.
    platform::Network::SetReachable(false);
    StartServices();
    EXPECT_FALSE(Purchaser::IsInitialized());
    EXPECT_TRUE(engine::Log::Contains("Purchaser: the store services failed to initialise"));
    Purchaser::instance()->BuyProduct(0);
    driver.Step();
    EXPECT_TRUE(engine::Log::Contains("BuyProductID FAIL. Not initialized."));
    EXPECT_EQ(ToastText(), "Check your internet connection and try again");
    EXPECT_FALSE(platform::PurchaseStore::Instance().controller().PendingSheet());
}

TEST_F(PurchaserTest, ShopShowsThePacksFromTheConfiguredList) {
    StartServices();
    ShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->numRubyTexts.size(), 4u);
    EXPECT_EQ(shop->numRubyTexts[0]->text, "30 coins");
    EXPECT_EQ(shop->priceTexts[0]->text, "$0.99");
    EXPECT_EQ(shop->priceTexts[1]->text, "$2");
    EXPECT_EQ(shop->priceTexts[2]->text, "$4.99");
    // A whole price loses its decimals, so 2.0 reads $2, while 0.99 keeps both digits.
    EXPECT_EQ(ShopDialog::PriceText(0.99f), "$0.99");
    EXPECT_EQ(ShopDialog::PriceText(2.0f), "$2");
}

TEST_F(PurchaserTest, CompletedPurchaseCreditsOnceWithTheShopOpenOrClosed) {
    StartServices();
    ASSERT_TRUE(Purchaser::IsInitialized());
    for (bool shopOpen : {true, false}) {
        SCOPED_TRACE(shopOpen ? "shop open" : "shop closed");
        ShopDialog* shop = shopOpen ? OpenShop() : nullptr;
        // Read again in each round, as the first round's 80 coins are already in the balance when
        // the second begins.
        int before = CurrencyController::GetBalance();
        if (shop) {
            Tap(shop->priceTexts[1]->gameObject());
            driver.Step();
            Tap(GameObject::Find("Buy"));
            driver.StepSeconds(0.5f);
        } else {
            BuyOnSheet(1);
        }
        EXPECT_EQ(CurrencyController::GetBalance(), before + 80);
        EXPECT_EQ(ToastText(), "Your purchase is successful");
        EXPECT_TRUE(
            engine::Log::Contains("ProcessPurchase: PASS. Product: 'org.velmora.coins.80'"));
        if (shop) shop->Close();
        // Gives the first round's toast time to go, so that the second round reads its own.
        driver.StepSeconds(4);
    }
}

TEST_F(PurchaserTest, CancelledAndUnknownPurchasesPayNothing) {
    StartServices();
    int before = CurrencyController::GetBalance();
    Purchaser::instance()->BuyProduct(0);
    driver.Step();
    Tap(GameObject::Find("Cancel"));
    driver.StepSeconds(0.5f);
    EXPECT_TRUE(engine::Log::Contains(
        "OnPurchaseFailed: FAIL. Product: 'sandbox.org.velmora.coins.30', PurchaseFailureReason: "
        "UserCancelled"));
    Purchaser::instance()->BuyProductID("org.velmora.unknown");
    EXPECT_TRUE(engine::Log::Contains(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase"));
    // The configured list holds four packs, so index 7 names none and must end without coins or a
    // toast.
    Purchaser::instance()->BuyProduct(7);
    driver.StepSeconds(0.5f);
    EXPECT_EQ(CurrencyController::GetBalance(), before);
    EXPECT_EQ(ToastText(), "");
}

TEST_F(PurchaserTest, ProductOutsideTheListCreditsNothingAndIsStillCompleted) {
    StartServices();
    int before = CurrencyController::GetBalance();
    platform::Product other;
    other.id = "org.other.coins";
    other.transactionID = "t-1";
    // The product goes straight to ProcessPurchase, with no sheet involved. Its id has no pack in
    // the list and so no coin amount, yet the result must be Complete while the balance stays as
    // it was.
    EXPECT_EQ(Purchaser::instance()->ProcessPurchase({other}),
              platform::ProcessingResult::Complete);
    EXPECT_EQ(CurrencyController::GetBalance(), before);
}

TEST(ShopPacks, BestValueAndPileSizes) {
    auto pack = [](float price, int coins) {
        return IAPItem{"p" + std::to_string(coins), platform::ProductType::Consumable, price, coins};
    };
    struct Case {
        const char* name;
        std::vector<IAPItem> items;
        int best;
        std::vector<int> piles;
    };
    // The best pack gives the most coins for its price: 30 / 0.99 is about 30.3, 80 / 2 is 40, 200
    // / 4.99 about 40.1 and 500 / 9.99 about 50.1, hence index 3. With nothing to compare the
    // index is -1. Piles rank packs by coins and not by price or position: the free pack of 30
    // gets 2 and the paid pack of 10 gets 1. The rank stops at 4.
    const Case cases[] = {
        {"the configured packs", {pack(0.99f, 30), pack(2, 80), pack(4.99f, 200), pack(9.99f, 500)},
         3, {1, 2, 3, 4}},
        // Equal rates a rounding apart: the larger pack is the better buy.
        {"equal rates", {pack(2, 80), pack(4.99f, 200)}, 1, {1, 2}},
        {"cheapest is best, listed last", {pack(5, 100), pack(1, 50)}, 1, {2, 1}},
        {"one pack compares with nothing", {pack(0.99f, 30)}, -1, {1}},
        {"free packs are not compared", {pack(0, 30), pack(1, 10)}, -1, {2, 1}},
        {"five packs cap the pile", {pack(1, 1), pack(1, 2), pack(1, 3), pack(1, 4), pack(1, 5)},
         4, {1, 2, 3, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShopDialog::BestValueIndex(c.items), c.best);
        for (size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(ShopDialog::PileSize(c.items, i), c.piles[i]) << "pack " << i;
        }
    }
}

TEST_F(PurchaserTest, ShopMarksTheBestValuePackAlone) {
    StartServices();
    ShopDialog* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    GameObject* card = shop->gameObject()->FindChild("Card");
    ASSERT_NE(card, nullptr);
    for (int i = 0; i < 4; ++i) {
        GameObject* row = card->FindChild("Pack" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->FindChild("BestValue") != nullptr, i == 3) << "pack " << i;
        GameObject* pile = row->FindChild("Coins");
        ASSERT_NE(pile, nullptr);
        // Coins are numbered from 0, so a pile of i + 1 has a Coin i and no Coin i + 1. Checking
        // both pins the exact size: row 2 has Coin2 but not Coin3.
        EXPECT_NE(pile->FindChild("Coin" + std::to_string(i)), nullptr) << "pack " << i;
        EXPECT_EQ(pile->FindChild("Coin" + std::to_string(i + 1)), nullptr) << "pack " << i;
    }
    EXPECT_EQ(TextOf(card->FindChild("Pack3")->FindChild("BestValue")), "Best value");
}
