/*
 * Buys coin packs through the store's sandbox sheet and checks the coin balance, the toast and the
 * log afterwards. StartServices comes first in each test, because a purchase is refused while
 * Purchaser is not initialised. From there BuyProduct raises the sheet, and the tap on Buy or
 * Cancel decides the answer, which is given half a second to arrive.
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
        Purchaser::instance()->BuyProduct(index);
        // The sheet's button is looked up only after a frame has run; Tap fails the test if the
        // lookup gives null.
        driver.Step();
        Tap(GameObject::Find("Buy"));
        driver.StepSeconds(0.5f);
    }
    ShopDialog* OpenShop() {
        auto* shop = dynamic_cast<ShopDialog*>(dc->ShowDialog(DialogType::Shop));
        driver.StepSeconds(0.5f);
        return shop;
    }
};

TEST_F(PurchaserTest, BuyingOfflineShowsTheConnectionToastAndStartsNothing) {
    // The network must be cut before StartServices, since it is the start-up of the store that has
    // to fail here.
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
    // A whole price loses its decimals, so 2.0 reads "$2", while 0.99 keeps both digits.
    EXPECT_EQ(shop->priceTexts[1]->text, "$2");
    EXPECT_EQ(shop->priceTexts[2]->text, "$4.99");
    EXPECT_EQ(ShopDialog::PriceText(0.99f), "$0.99");
    EXPECT_EQ(ShopDialog::PriceText(2.0f), "$2");
}

TEST_F(PurchaserTest, CompletedPurchaseCreditsOnceWithTheShopOpenOrClosed) {
    StartServices();
    ASSERT_TRUE(Purchaser::IsInitialized());
    for (bool shopOpen : {true, false}) {
        SCOPED_TRACE(shopOpen ? "shop open" : "shop closed");
        ShopDialog* shop = shopOpen ? OpenShop() : nullptr;
        // Read anew on each pass, because the first pass has already added its 80 coins.
        int before = CurrencyController::GetBalance();
        if (shop) {
            // Price label 1 belongs to the same pack as BuyOnSheet(1), so both passes expect 80
            // coins.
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
    // The shop lists four packs, indices 0 to 3, so 7 lies past the end and must change neither
    // balance nor toast.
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
    // Paying and completing are separate: an id outside the list earns no coins, yet the answer is
    // still Complete.
    EXPECT_EQ(Purchaser::instance()->ProcessPurchase({other}),
              platform::ProcessingResult::Complete);
    EXPECT_EQ(CurrencyController::GetBalance(), before);
}
