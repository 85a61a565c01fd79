/*
 * Follows purchases from the store through the confirmation sheet to a listener that records the
 * outcome. Start brings up the services, then initialises the store with its products, which hands
 * the listener its controller. A purchase opens a sheet, AnswerSheet accepts or cancels it, and
 * the result arrives only after further driver time, so the tests step before they read the
 * records.
 */
#include <vector>

#include "platform/store/PurchaseStore.h"
#include "platform/store/StoreServices.h"
#include "tests/platform/PlatformFixture.h"

using namespace platform;

// A listener that writes down what the store told it and answers with a chosen result.
class RecordingListener : public StoreListener {
  public:
    // A controller that is not null is the sign of a finished initialisation, which Start checks.
    void OnInitialized(StoreController* c, ExtensionProvider*) override { controller = c; }
    void OnInitializeFailed(InitializationFailureReason r) override { initFailures.push_back(r); }
    // Both forms write to the same list, so the reason is kept whichever one the store calls.
    void OnInitializeFailed(InitializationFailureReason r, const std::string&) override {
        initFailures.push_back(r);
    }
    // The answer decides what becomes of the purchase: Complete settles it, while Pending has it
    // handed over again at the next initialisation.
    ProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
        bought.push_back(args.purchasedProduct.id);
        return answer;
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
        failed.push_back({p.id, r});
    }

    StoreController* controller = nullptr;
    std::vector<InitializationFailureReason> initFailures;
    std::vector<std::string> bought;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failed;
    ProcessingResult answer = ProcessingResult::Complete;
};

class PurchaseStoreTest : public PlatformFixture {
  protected:
    // Starts the services and purchasing with two coin packs.
    void Start() {
        // An empty text means success, so the variable starts with another value; otherwise a
        // callback that never came would pass.
        std::string error = "unanswered";
        StoreServices::InitializeAsync("production", [&](const std::string& e) { error = e; });
        driver.StepSeconds(0.5f);
        ASSERT_EQ(error, "");
        auto config = ConfigurationBuilder::Instance()
                          .AddProduct("coins_small", ProductType::Consumable)
                          .AddProduct("coins_large", ProductType::Consumable);
        store.Initialize(&listener, config);
        driver.StepSeconds(0.5f);
        ASSERT_NE(listener.controller, nullptr);
    }

    PurchaseStore& store = PurchaseStore::Instance();
    RecordingListener listener;
};

TEST_F(PurchaseStoreTest, ServicesDoNotStartOffline) {
    Network::SetReachable(false);
    std::string error;
    StoreServices::InitializeAsync("production", [&](const std::string& e) { error = e; });
    // Still empty, as the answer does not come inside the call. After the steps, a text that is
    // not empty is the failure.
    EXPECT_EQ(error, "");
    driver.StepSeconds(0.5f);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(StoreServices::state(), StoreServices::State::Initialized);
}

TEST_F(PurchaseStoreTest, BuyOnTheSheetCompletesOnceAndCancelFails) {
    Start();
    StoreController& c = *listener.controller;
    c.InitiatePurchase(c.WithID("coins_small"));
    ASSERT_TRUE(c.PendingSheet());
    EXPECT_EQ(c.PendingSheet()->id, "coins_small");
    c.AnswerSheet(true);
    driver.StepSeconds(0.5f);
    EXPECT_EQ(listener.bought, std::vector<std::string>{"coins_small"});

    c.InitiatePurchase(c.WithID("coins_large"));
    c.AnswerSheet(false);
    driver.StepSeconds(0.5f);
    ASSERT_EQ(listener.failed.size(), 1u);
    EXPECT_EQ(listener.failed[0].second, PurchaseFailureReason::UserCancelled);
    // Still the one purchase from before, so the cancelled one was not delivered as well.
    EXPECT_EQ(listener.bought.size(), 1u);
}

TEST_F(PurchaseStoreTest, RefusedPurchasesAnswerTheirReason) {
    // Set before Start, so the product is already unavailable when the store is initialised.
    store.unavailableProducts.insert("coins_large");
    Start();
    StoreController& c = *listener.controller;
    // The first request is refused and leaves nothing open. The second opens a sheet that nobody
    // answers, so the third finds a purchase pending and fails for that reason.
    c.InitiatePurchase(c.WithID("coins_large"));
    c.InitiatePurchase(c.WithID("coins_small"));
    c.InitiatePurchase(c.WithID("coins_small"));
    EXPECT_EQ(c.WithID("nothing"), nullptr);
    driver.StepSeconds(0.5f);
    ASSERT_EQ(listener.failed.size(), 2u);
    EXPECT_EQ(listener.failed[0].second, PurchaseFailureReason::ProductUnavailable);
    EXPECT_EQ(listener.failed[1].second, PurchaseFailureReason::ExistingPurchasePending);
}

TEST_F(PurchaseStoreTest, PendingPurchaseIsHandedOverAtTheNextStart) {
    Start();
    listener.answer = ProcessingResult::Pending;
    StoreController& c = *listener.controller;
    c.InitiatePurchase(c.WithID("coins_small"));
    c.AnswerSheet(true);
    driver.StepSeconds(0.5f);
    listener.answer = ProcessingResult::Complete;
    // A second initialisation stands for the next start of the app. The unsettled purchase comes
    // again, so coins_small is recorded twice although it was bought once, and this time Complete
    // settles it.
    store.Initialize(&listener, ConfigurationBuilder::Instance().AddProduct(
                                    "coins_small", ProductType::Consumable));
    driver.StepSeconds(0.5f);
    EXPECT_EQ(listener.bought, (std::vector<std::string>{"coins_small", "coins_small"}));
}
