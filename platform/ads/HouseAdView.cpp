#include "platform/ads/HouseAdView.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdNetwork.h"
#include "platform/net/ViewBuilder.h"

namespace platform {

void HouseAdView::SetStyle(const AdStyle& style) {
    style_ = style;
}

const AdStyle& HouseAdView::Style() {
    return style_;
}

engine::GameObject* HouseAdView::CloseButton() {
    return closeButton_.Get();
}

void HouseAdView::Awake() {
    root_ = ViewBuilder::Canvas(gameObject(), "HouseAds", SORTING_LAYER, 0);
    if (!engine::SortingLayer::IsDefined(BANNER_LAYER)) {
        engine::SortingLayer::Define(BANNER_LAYER, BANNER_LAYER_VALUE);
    }
    bannerRoot_ = ViewBuilder::Canvas(gameObject(), "HouseBanner", BANNER_LAYER, 0);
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
    if (!root_ || !bannerRoot_) return;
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
    // A window that changed shape gets the banner built again along its new foot.
    const engine::Vec2 canvas = engine::Camera::CanvasSize();
    if (banner_ && (canvas.x != bannerCanvas_.x || canvas.y != bannerCanvas_.y)) {
        engine::GameObject::Destroy(banner_.Get());
        banner_ = {};
    }
    if (bannerWanted && !banner_) BuildBanner();
    if (!bannerWanted && banner_) {
        engine::GameObject::Destroy(banner_.Get());
        banner_ = {};
    }
}

void HouseAdView::BuildCard() {
    const AdCard& card = *AdNetwork::Instance().ShowingCard();
    const AdStyle& st = style_;
    // Larger than any canvas, so the whole window dims.
    engine::GameObject* backdrop =
        ViewBuilder::Panel(root_.Get(), "Card", {0, 0}, {720 * 3, 1280 * 3}, st.backdrop);
    card_ = backdrop;
    engine::GameObject* panel = ViewBuilder::FramedPanel(backdrop, "Panel", {0, 0}, {600, 760},
                                                         st.card, st.cardRim, st.cardRadius, true);
    engine::Text* sponsor = ViewBuilder::Label(panel, "Sponsor", AdNetwork::Instance().copy.sponsor,
                                               {0, 320}, {560, 50}, 28, st.accent, true);
    sponsor->font = st.bodyFace;
    engine::Text* title = ViewBuilder::Label(panel, "Title", card.title, {0, 170}, {540, 160}, 52,
                                             st.ink, st.titleBold);
    title->font = st.titleFace;
    engine::Text* body =
        ViewBuilder::Label(panel, "Body", card.body, {0, 0}, {520, 160}, 32, st.ink);
    body->font = st.bodyFace;
    ViewBuilder::Panel(panel, "Rule", {0, -110}, {440, 3}, st.accent, false);
    if (card.kind == AdCard::Kind::Rewarded) {
        countdown_ =
            ViewBuilder::Label(panel, "Countdown", "", {0, -190}, {520, 80}, 40, st.accent, true);
        countdown_->font = st.bodyFace;
    } else {
        countdown_ = {};
    }
    closeButton_ = ViewBuilder::StyledButton(
        panel, "Close", "Close", {0, -310}, {300, 90}, st.secondary, st.secondaryRim,
        st.onSecondary, st.bodyFace, [] { AdNetwork::Instance().CloseCard(); });
    ViewBuilder::StyledButton(panel, "Open", "Play now", {0, -190}, {300, 90}, st.primary,
                              st.primary, st.onPrimary, st.bodyFace,
                              [] { AdNetwork::Instance().ClickCard(); });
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
    const AdStyle& st = style_;
    const float inset = std::max(0.0f, st.bannerInset);
    const float h = st.bannerHeight;
    // Along the canvas's foot, at most a portrait canvas wide.
    bannerCanvas_ = engine::Camera::CanvasSize();
    const float w = std::min(bannerCanvas_.x, 720.0f) - 2 * inset;
    engine::GameObject* bar = ViewBuilder::FramedPanel(
        bannerRoot_.Get(), "Banner", {0, -bannerCanvas_.y / 2 + inset + h / 2}, {w, h}, st.banner,
        st.bannerRim, st.bannerRadius, false);
    banner_ = bar;
    engine::Text* line = ViewBuilder::Label(bar, "Text", AdNetwork::Instance().copy.banner, {0, 0},
                                            {w - 40, h - 10}, 30, st.onBanner, st.titleBold);
    line->font = st.titleFace;
}

}  // namespace platform
