#include "platform/ads/HouseAdView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdNetwork.h"
#include "platform/net/ViewBuilder.h"

namespace platform {

namespace {
const engine::Color BACKDROP = engine::Color::Hex(0x101820, 0.92f);
const engine::Color CARD = engine::Color::Hex(0xf6efe0);
const engine::Color INK = engine::Color::Hex(0x2b2118);
const engine::Color ACCENT = engine::Color::Hex(0x8a5a2b);
const engine::Color BANNER = engine::Color::Hex(0x3b2a1a);
}  // namespace

engine::GameObject* HouseAdView::CloseButton() {
    return closeButton_.Get();
}

void HouseAdView::Awake() {
    root_ = ViewBuilder::Canvas(gameObject(), "HouseAds", SORTING_LAYER, 0);
    // Before every update, so no component of the scene beneath sees the keys.
    keysHook_ = engine::Engine::AddHook(engine::Engine::Hook::BeforeUpdate, [this] { TakeKeys(); });
}

void HouseAdView::OnDestroy() {
    engine::Engine::RemoveHook(keysHook_);
}

void HouseAdView::TakeKeys() {
    AdNetwork& net = AdNetwork::Instance();
    if (!net.ShowingCard()) return;
    if (engine::Input::BackKeyDown()) net.CloseCard();
    engine::Input::ClearKeys();
}

void HouseAdView::LateUpdate() {
    if (!root_) return;
    AdNetwork& net = AdNetwork::Instance();
    const auto& card = net.ShowingCard();
    if (!card && card_) {
        engine::GameObject::Destroy(card_.Get());
        card_ = {};
    }
    if (card && card->serial != shownSerial_) {
        if (card_) engine::GameObject::Destroy(card_.Get());
        shownSerial_ = card->serial;
        BuildCard();
    }
    if (card_) RefreshCountdown();
    bool bannerWanted = net.IsBannerVisible();
    if (bannerWanted && !banner_) BuildBanner();
    if (!bannerWanted && banner_) {
        engine::GameObject::Destroy(banner_.Get());
        banner_ = {};
    }
}

void HouseAdView::BuildCard() {
    const AdCard& card = *AdNetwork::Instance().ShowingCard();
    engine::GameObject* backdrop =
        ViewBuilder::Panel(root_.Get(), "Card", {0, 0}, {720, 1280}, BACKDROP);
    card_ = backdrop;
    engine::GameObject* panel = ViewBuilder::Panel(backdrop, "Panel", {0, 0}, {600, 760}, CARD);
    if (auto* image = panel->GetComponent<engine::Image>()) {
        image->shape = engine::Image::Shape::RoundedRectangle;
        image->cornerRadius = 36;
    }
    ViewBuilder::Label(panel, "Sponsor", AdNetwork::Instance().copy.sponsor, {0, 320}, {560, 50},
                       28, ACCENT, true);
    ViewBuilder::Label(panel, "Title", card.title, {0, 170}, {540, 160}, 52, INK, true);
    ViewBuilder::Label(panel, "Body", card.body, {0, 0}, {520, 160}, 32, INK);
    ViewBuilder::Panel(panel, "Rule", {0, -110}, {440, 4}, ACCENT, false);
    if (card.kind == AdCard::Kind::Rewarded) {
        countdown_ =
            ViewBuilder::Label(panel, "Countdown", "", {0, -190}, {520, 80}, 40, ACCENT, true);
    } else {
        countdown_ = {};
    }
    closeButton_ = ViewBuilder::Button(panel, "Close", "Close", {0, -310}, {300, 90}, ACCENT,
                                       [] { AdNetwork::Instance().CloseCard(); });
    ViewBuilder::Button(panel, "Open", "Play now", {0, -190}, {260, 70},
                        engine::Color::Hex(0x5b7a3a), [] { AdNetwork::Instance().ClickCard(); });
    if (card.kind == AdCard::Kind::Rewarded) {
        // A rewarded card has nothing to open; its body is the countdown.
        if (auto* open = panel->FindChild("Open")) open->SetActive(false);
    }
    RefreshCountdown();
}

void HouseAdView::RefreshCountdown() {
    const auto& card = AdNetwork::Instance().ShowingCard();
    if (!countdown_ || !card) return;
    if (card->rewarded) {
        countdown_->text = "Reward earned";
    } else {
        countdown_->text =
            "Reward in " + std::to_string(static_cast<int>(std::ceil(card->secondsLeft)));
    }
}

void HouseAdView::BuildBanner() {
    engine::GameObject* bar =
        ViewBuilder::Panel(root_.Get(), "Banner", {0, -590}, {720, 100}, BANNER, false);
    banner_ = bar;
    ViewBuilder::Label(bar, "Text", AdNetwork::Instance().copy.banner, {0, 0}, {680, 90}, 30,
                       engine::Color::Hex(0xf6efe0), true);
}

}  // namespace platform
