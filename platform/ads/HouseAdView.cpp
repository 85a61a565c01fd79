/*
 * Keeps the drawn card and banner in step with the advert network's state. Once a frame LateUpdate
 * compares what AdNetwork reports with what is on the canvases, then destroys or builds objects
 * until both agree. Presses travel the other way: the buttons and the back key only call
 * AdNetwork, and the card goes when LateUpdate next finds the state changed. Awake must have made
 * both canvases first, and the style is static, shared by every view.
 */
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
#include "engine/ui/TextAlign.h"
#include "platform/ads/AdNetwork.h"
#include "platform/net/ViewBuilder.h"

namespace platform {

// Colours and sizes are read while building, so a banner already on screen keeps its old look
// until it is next rebuilt.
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
    // The hook's lambda holds this, so it has to go with the component or the next update would
    // call into a destroyed object.
    engine::Engine::RemoveHook(keysHook_);
}

void HouseAdView::TakeKeys() {
    AdNetwork& net = AdNetwork::Instance();
    if (!net.ShowingCard()) return;
    // The back key is read before the clear wipes it. The clear also runs in the frame that closes
    // the card, so the same press cannot act on the screen beneath as well.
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
    // The serial tells one card from the next. If a card closes and another opens between two
    // frames, a card is present both times and only the serial differs. It starts at 0, so a card
    // needs another number to be drawn.
    if (card && card->serial != shownSerial_) {
        if (card_) engine::GameObject::Destroy(card_.Get());
        shownSerial_ = card->serial;
        BuildCard();
    }
    if (card_) RefreshCountdown();
    bool bannerWanted = net.IsBannerVisible();
    // A window that changed shape gets the banner built again along its new foot, and a new
    // line (each screen promotes something else) with its own picture.
    const engine::Vec2 canvas = engine::Camera::CanvasSize();
    // BuildBanner stores the size it got from the same call, so an unchanged window compares equal
    // and needs no tolerance.
    bool reshaped = canvas.x != bannerCanvas_.x || canvas.y != bannerCanvas_.y;
    bool reworded = bannerLine_ && bannerLine_->text != net.copy.banner;
    if (banner_ && (reshaped || reworded)) {
        engine::GameObject::Destroy(banner_.Get());
        // An empty reference lets the check below build the new banner in this same frame, leaving
        // no frame without one.
        banner_ = {};
    }
    if (bannerWanted && !banner_) BuildBanner();
    if (!bannerWanted && banner_) {
        engine::GameObject::Destroy(banner_.Get());
        banner_ = {};
    }
}

namespace {

// The small "Ad" mark that says the card or banner is an advert.
void AdMark(engine::GameObject* parent, engine::Vec2 pos, const AdStyle& st) {
    const engine::Vec2 size{64, 36};
    engine::GameObject* mark = ViewBuilder::Panel(parent, "AdMark", pos, size, st.mark, false);
    auto* face = mark->GetComponent<engine::Image>();
    face->shape = engine::Image::Shape::RoundedRectangle;
    // Half the height rounds the ends fully: 36 high gives a radius of 18.
    face->cornerRadius = size.y / 2;
    engine::Text* label = ViewBuilder::Label(mark, "Label", "Ad", {0, 1}, size, 24, st.onMark, true);
    label->font = st.bodyFace;
}

// A ring image of diameter d.
engine::Image* Ring(engine::GameObject* parent, const std::string& name, engine::Vec2 pos, float d,
                    engine::Color color) {
    engine::GameObject* o = ViewBuilder::Panel(parent, name, pos, {d, d}, color, false);
    auto* ring = o->GetComponent<engine::Image>();
    ring->shape = engine::Image::Shape::Ring;
    ring->ringThickness = 10;
    return ring;
}

}  // namespace

// A card must be showing, since it is dereferenced unchecked; LateUpdate makes sure of it.
// Positions are offsets from the parent's centre with y pointing up.
void HouseAdView::BuildCard() {
    const AdCard& card = *AdNetwork::Instance().ShowingCard();
    const AdStyle& st = style_;
    // Larger than any canvas, so the whole window dims.
    engine::GameObject* backdrop =
        ViewBuilder::Panel(root_.Get(), "Card", {0, 0}, {720 * 3, 1280 * 3}, st.backdrop);
    card_ = backdrop;
    engine::GameObject* panel = ViewBuilder::FramedPanel(backdrop, "Panel", {0, 0}, {600, 760},
                                                         st.card, st.cardRim, st.cardRadius, true);
    // The panel's left edge is at -300 and its top at 380. A margin of 28 plus half the 64 by 36
    // mark puts its centre at (-240, 334).
    AdMark(panel, {-300 + 28 + 32, 380 - 28 - 18}, st);
    engine::Text* sponsor = ViewBuilder::Label(panel, "Sponsor", AdNetwork::Instance().copy.sponsor,
                                               {0, 332}, {400, 50}, 28, st.accent, true);
    sponsor->font = st.bodyFace;
    // With a picture the words move down under it.
    auto art = st.cardArt.find(card.title);
    // A title with no entry, or an entry with no picture set, gets the layout without art.
    bool pictured = art != st.cardArt.end() && art->second;
    if (pictured) {
        engine::GameObject* box = ViewBuilder::Panel(panel, "Art", {0, 186},
                                                     {st.cardArtSize, st.cardArtSize},
                                                     engine::Color(0, 0, 0, 0), false);
        art->second.Instantiate(box);
    }
    // With a picture the title spans y 75 to -15 and the body -10 to -90, just above the rule at
    // -110. Without one they spread over 250 to 90 and 80 to -80.
    engine::Text* title = ViewBuilder::Label(panel, "Title", card.title, {0, pictured ? 30.0f : 170.0f},
                                             {540, pictured ? 90.0f : 160.0f}, 52, st.ink, st.titleBold);
    title->font = st.titleFace;
    engine::Text* body = ViewBuilder::Label(panel, "Body", card.body, {0, pictured ? -50.0f : 0.0f},
                                            {520, pictured ? 80.0f : 160.0f}, 32, st.ink);
    body->font = st.bodyFace;
    ViewBuilder::Panel(panel, "Rule", {0, -110}, {440, 3}, st.accent, false);
    if (card.kind == AdCard::Kind::Rewarded) {
        // A ring that fills as the count runs, the seconds left inside it, the words beside.
        Ring(panel, "RingTrack", {-150, -190}, 96, st.ringTrack);
        ringFill_ = Ring(panel, "RingFill", {-150, -190}, 96, st.ring);
        ringFill_->fillMethod = engine::Image::FillMethod::Radial360;
        ringFill_->fillOrigin = 2;
        ringSeconds_ =
            ViewBuilder::Label(panel, "Seconds", "", {-150, -188}, {80, 60}, 36, st.ink, true);
        ringSeconds_->font = st.bodyFace;
        countdown_ = ViewBuilder::Label(panel, "Countdown", "", {60, -190}, {300, 80}, 36,
                                        st.accent, true);
        countdown_->font = st.bodyFace;
    } else {
        // Drops what an earlier rewarded card left. An empty countdown_ is also what makes
        // RefreshCountdown return at once for this kind.
        countdown_ = {};
        ringFill_ = {};
        ringSeconds_ = {};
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
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only once no time is left.
    int left = static_cast<int>(std::ceil(card->secondsLeft));
    if (card->rewarded) {
        countdown_->text = "Reward earned";
    } else {
        countdown_->text = "Reward in " + std::to_string(left);
    }
    if (ringFill_) {
        // The share of the time already run: 12 of 30 seconds left gives 1 - 0.4 = 0.6. A card of
        // zero length counts as full, which avoids dividing by zero.
        float run = card->seconds > 0 ? 1.0f - card->secondsLeft / card->seconds : 1.0f;
        ringFill_->fillAmount = card->rewarded ? 1.0f : std::clamp(run, 0.0f, 1.0f);
    }
    if (ringSeconds_) ringSeconds_->text = card->rewarded ? "" : std::to_string(left);
}

void HouseAdView::BuildBanner() {
    const AdStyle& st = style_;
    const float inset = std::max(0.0f, st.bannerInset);
    const float h = st.bannerHeight;
    // Along the canvas's foot, at most a portrait canvas wide.
    bannerCanvas_ = engine::Camera::CanvasSize();
    // The inset is taken off both sides: a canvas 1280 wide with an inset of 10 gives 720 - 20 =
    // 700.
    const float w = std::min(bannerCanvas_.x, 720.0f) - 2 * inset;
    const std::string& line = AdNetwork::Instance().copy.banner;
    engine::GameObject* bar = ViewBuilder::FramedPanel(
        bannerRoot_.Get(), "Banner", {0, -bannerCanvas_.y / 2 + inset + h / 2}, {w, h}, st.banner,
        st.bannerRim, st.bannerRadius, false);
    banner_ = bar;
    // The mark, the game's picture, then the line in the room left.
    float left = -w / 2 + 16;
    AdMark(bar, {left + 32, 0}, st);
    left += 64 + 12;
    // Pictures are keyed by the banner's whole text, so a reworded line needs its own entry to
    // keep a picture.
    auto art = st.bannerArt.find(line);
    if (art != st.bannerArt.end() && art->second) {
        // The picture is a square with 6 free above and below: h = 80 gives 68, and left moves on
        // to -178.
        const float d = h - 12;
        engine::GameObject* box = ViewBuilder::Panel(bar, "Art", {left + d / 2, 0}, {d, d},
                                                     engine::Color(0, 0, 0, 0), false);
        art->second.Instantiate(box);
        left += d + 12;
    }
    const float right = w / 2 - 16;
    // The label fills what remains between left and right. In the same example that is -178 to
    // 334, so its centre is 78 and its width 512.
    bannerLine_ = ViewBuilder::Label(bar, "Text", line, {(left + right) / 2, 0},
                                     {right - left, h - 10}, 30, st.onBanner, st.titleBold);
    bannerLine_->font = st.titleFace;
    bannerLine_->alignment = engine::TextAlign::Left;
}

}  // namespace platform
