/*
 * Checks the advert card and the purchase sheet through the scene objects they build. Both views
 * are components of one holder object. The tests act on the singleton ad network or store, step
 * the driver so that the views can follow, then find the nodes by name, read their texts and tap
 * their buttons. The outcome is read from the notifications of the network and the store.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "platform/ads/HouseAdView.h"
#include "platform/store/PurchaseSheetView.h"
#include "tests/platform/PlatformFixture.h"

using engine::GameObject;

// The overlay views on a surviving object, with a started advert network and store.
class OverlayViewTest : public PlatformFixture {
  protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        engine::Camera::SetScreenSize(720, 1280);
        holder = GameObject::Create("Services");
        holder->DontDestroyOnLoad();
        holder->AddComponent<platform::HouseAdView>();
        holder->AddComponent<platform::PurchaseSheetView>();
    }
    // Taps the centre of a named node of the overlay.
    void TapNode(const std::string& path) {
        // The node is looked up by name at each tap, so the overlay must have been built by a
        // driver step before this is called.
        GameObject* node = GameObject::Find(path);
        // On failure this returns from the helper before the null node is used; the calling test
        // goes on.
        ASSERT_NE(node, nullptr) << path;
        driver.TapWorld(node->position());
    }
    GameObject* holder = nullptr;
};

TEST_F(OverlayViewTest, CardCoversTheScreenUntilItsCloseButtonIsPressed) {
    auto& net = platform::AdNetwork::Instance();
    int closed = 0;
    net.onInterstitialClosed.Add([&] { ++closed; });
    // With a single entry, the title on the card is known whichever entry the network picks.
    net.copy.interstitials = {{"Try the Bible mode", "Verses from the whole Bible."}};
    net.Init("house");
    // A load asked for before the network has started is answered with a failure, so the start
    // gets its time first.
    driver.StepSeconds(0.6f);
    net.LoadInterstitial();
    driver.StepSeconds(1.1f);
    net.ShowInterstitial();
    // The card is looked up by name below, so the view gets a frame to build it first.
    driver.Step();
    GameObject* card = GameObject::Find("Card");
    ASSERT_NE(card, nullptr);
    auto* title = card->FindChild("Panel/Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Try the Bible mode");
    TapNode("Close");
    driver.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(GameObject::Find("Card"), nullptr);
}

TEST_F(OverlayViewTest, SheetSaysNoMoneyIsChargedAndBuyAnswersTheStore) {
    auto& controller = platform::PurchaseStore::Instance().controller();
    // A sheet for a product, as InitiatePurchase opens it once purchasing runs.
    platform::StoreServices::InitializeAsync("production", [](const std::string&) {});
    driver.StepSeconds(0.5f);
    // Counts the two outcomes of a purchase. It answers Complete, so no purchase stays pending to
    // be handed over again at a later initialisation.
    struct Listener : platform::StoreListener {
        void OnInitialized(platform::StoreController*, platform::ExtensionProvider*) override {}
        void OnInitializeFailed(platform::InitializationFailureReason) override {}
        void OnInitializeFailed(platform::InitializationFailureReason,
                                const std::string&) override {}
        platform::ProcessingResult ProcessPurchase(const platform::PurchaseEventArgs&) override {
            ++bought;
            return platform::ProcessingResult::Complete;
        }
        void OnPurchaseFailed(const platform::Product&, platform::PurchaseFailureReason) override {
            ++failed;
        }
        int bought = 0;
        int failed = 0;
    } listener;
    platform::PurchaseStore::Instance().Initialize(
        &listener, platform::ConfigurationBuilder::Instance()
                       .AddProduct("coins_small", platform::ProductType::Consumable)
                       .AddProduct("coins_large", platform::ProductType::Consumable));
    driver.StepSeconds(0.5f);
    // A product the listing names is shown by its name and price; one it does not, by its
    // identifier.
    platform::PurchaseStore::Instance().listings["coins_small"] = {"30 coins", "$0.99"};
    // Gives "(none)" when there is no such node, which tells a missing price from an empty one.
    // The product coins_large has no listing, so its sheet shows the identifier and has no Price
    // node.
    auto label = [](const char* name) {
        GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<engine::Text>()->text : std::string("(none)");
    };
    controller.InitiatePurchase(controller.WithID("coins_large"));
    driver.Step();
    EXPECT_EQ(label("Product"), "coins_large");
    EXPECT_EQ(label("Price"), "(none)");
    // The back key cancels the sheet, and nothing beneath it sees the key.
    struct Reader : engine::Component {
        bool seen = false;
        // Once true, the flag stays true, so a key seen in one frame is still known when the test
        // looks some frames later.
        void Update() override { seen = seen || engine::Input::BackKeyDown(); }
    };
    auto* reader = GameObject::Create("Reader")->AddComponent<Reader>();
    driver.PressKey(engine::Input::Key::Back);
    driver.Step();
    EXPECT_FALSE(reader->seen);
    // The cancellation reaches the listener only after some driver time, as a failed purchase.
    driver.StepSeconds(0.5f);
    // An assertion that ends the test, because the next key press proves something only if no
    // sheet is left to take the key.
    ASSERT_EQ(GameObject::Find("Sheet"), nullptr);
    EXPECT_EQ(listener.bought, 0);
    EXPECT_EQ(listener.failed, 1);
    // With no sheet the key is the screen's again.
    driver.PressKey(engine::Input::Key::Back);
    driver.Step();
    EXPECT_TRUE(reader->seen);
    // This product has a listing, so the same two nodes now carry its name and price in place of
    // the identifier.
    controller.InitiatePurchase(controller.WithID("coins_small"));
    driver.Step();
    EXPECT_EQ(label("Product"), "30 coins");
    EXPECT_EQ(label("Price"), "$0.99");
    GameObject* notice = GameObject::Find("Notice");
    ASSERT_NE(notice, nullptr);
    // Only this phrase has to occur somewhere in the notice; the rest of its wording is free to
    // change.
    EXPECT_NE(notice->GetComponent<engine::Text>()->text.find("No money is charged"),
              std::string::npos);
    // Buy accepts the sheet as a tap by the player would. After the steps the purchase has gone
    // through ProcessPurchase once and the sheet has gone.
    TapNode("Buy");
    driver.StepSeconds(0.5f);
    EXPECT_EQ(listener.bought, 1);
    EXPECT_EQ(GameObject::Find("Sheet"), nullptr);
}
