#include "play/CurrencyBallance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/CurrencyController.h"
#include "progress/CUtils.h"
#include "ui/DialogController.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// The gold of a flying coin and the ink of the amount spent.
constexpr engine::Color COIN_GOLD = engine::Color::Hex(0xC9A23A);
constexpr engine::Color COIN_RIM = engine::Color::Hex(0xEBD58F);
constexpr engine::Color SPENT_INK = engine::Color::Hex(0x9E3B2E);

// True when the object sits under an open dialog's card.
bool OnDialog(const GameObject* obj) {
    for (const GameObject* o = obj; o; o = o->parent()) {
        if (o->name() == "Dialogs") return true;
    }
    return false;
}

}  // namespace

void CurrencyBallance::Start() {
    if (!started_) shown_ = goal_ = CurrencyController::GetBalance();
    started_ = true;
    Refresh();
    subscription = CurrencyController::onBalanceChanged.Add([this] {
        // A single coin lands at once (its own coin has just flown in).
        const int32_t stored = CurrencyController::GetBalance();
        if (!counting_ && std::abs(stored - goal_) == 1) {
            shown_ = goal_ = stored;
            Refresh();
        }
    });
}

void CurrencyBallance::OnDestroy() {
    // The callback captures this, so it must not outlive the component; 0 means Start never
    // subscribed.
    if (subscription) CurrencyController::onBalanceChanged.Remove(subscription);
    subscription = 0;
}

void CurrencyBallance::ShowFrom(int32_t value) {
    started_ = true;
    shown_ = goal_ = value;
    counting_ = false;
    Refresh();
}

void CurrencyBallance::Update() {
    const int32_t stored = CurrencyController::GetBalance();
    if (stored != goal_) {
        // Under an open dialog the change waits until the player can see it.
        const bool hidden = waitForDialogs && DialogController::AnyDialogShowing() &&
                            !OnDialog(gameObject()) && std::abs(stored - goal_) > 1;
        if (!hidden) Begin(stored);
    }
    if (!counting_) return;
    t_ += engine::Time::deltaTime;
    if (t_ < 0) return;
    const float k = std::clamp(t_ / countTime_, 0.0f, 1.0f);
    shown_ = from_ + static_cast<int32_t>(std::lround(static_cast<float>(goal_ - from_) * k));
    if (k >= 1) {
        shown_ = goal_;
        counting_ = false;
    }
    Refresh();
}

void CurrencyBallance::Begin(int32_t stored) {
    const int32_t delta = stored - shown_;
    from_ = shown_;
    goal_ = stored;
    if (std::abs(delta) <= 1) {
        shown_ = goal_;
        counting_ = false;
        Refresh();
        return;
    }
    counting_ = true;
    if (delta > 0) {
        const int coins = std::min<int32_t>(delta, MAX_COINS);
        Fly(coins);
        // The number starts to climb as the first coin lands and ends with the last.
        t_ = -FLIGHT_TIME;
        countTime_ = static_cast<float>(coins - 1) * COIN_GAP + 0.1f;
    } else {
        ShowSpent(-delta);
        t_ = 0;
        countTime_ = COUNT_TIME;
    }
}

GameObject* CurrencyBallance::Layer() {
    if (GameObject* layer = flyLayer.Get()) return layer;
    GameObject* top = gameObject();
    while (top->parent()) top = top->parent();
    return top;
}

void CurrencyBallance::Fly(int32_t coins) {
    GameObject* layer = Layer();
    const Vec2 end = gameObject()->position();
    const Vec2 begin = source ? source->position() : layer->position();
    for (int i = 0; i < coins; ++i) {
        GameObject* coin = GameObject::Create("FlyingCoin", layer);
        coin->SetSize({44, 44});
        coin->SetPosition(begin);
        coin->SetAlpha(0);
        auto* face = coin->AddComponent<engine::Image>();
        face->shape = engine::Image::Shape::Circle;
        face->color = COIN_GOLD;
        face->raycastTarget = false;
        GameObject* rim = GameObject::Create("Rim", coin);
        rim->SetSize({32, 32});
        auto* ring = rim->AddComponent<engine::Image>();
        ring->shape = engine::Image::Shape::Ring;
        ring->ringThickness = 4;
        ring->color = COIN_RIM;
        ring->raycastTarget = false;
        // Each coin bows out to its own side on the way, so the flight reads as a shower.
        const float bow = (i % 2 == 0 ? 1.0f : -1.0f) * (60.0f + 14.0f * static_cast<float>(i));
        const float delay = COIN_GAP * static_cast<float>(i);
        engine::Tween::AlphaTo(coin, 1, 0.08f).SetDelay(delay);
        engine::Tween::MovePath(coin, {begin, CUtils::GetMiddlePoint(begin, end, bow), end},
                                FLIGHT_TIME)
            .SetDelay(delay)
            .SetEase(engine::Ease::InSine)
            .OnComplete([coin] { GameObject::Destroy(coin); });
    }
}

void CurrencyBallance::ShowSpent(int32_t amount) {
    GameObject* layer = Layer();
    GameObject* node = GameObject::Create("SpentCoins", layer);
    node->SetSize({140, 50});
    // Over the label, in the layer's own pixels; it rises off the pill as it fades, clear of
    // what hangs below the pill.
    node->SetLocalPosition(layer->InverseTransformPoint(gameObject()->position()) + Vec2{0, 6});
    auto* text = node->AddComponent<engine::Text>();
    text->text = "-" + std::to_string(amount);
    text->bold = true;
    text->fontSize = 34;
    text->color = SPENT_INK;
    text->alignment = engine::TextAlign::Center;
    text->verticalAlignment = engine::TextVerticalAlign::Middle;
    text->wrap = false;
    const Vec2 start = node->localPosition();
    engine::Tween::Value(node, 0, 1, SPENT_TIME, [node, start](float t) {
        node->SetLocalPosition(start + Vec2{-30 * t, 56 * t});
        node->SetAlpha(t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f);
    }).OnComplete([node] { GameObject::Destroy(node); });
}

engine::Text* CurrencyBallance::Label() {
    return gameObject()->GetComponent<engine::Text>();
}

void CurrencyBallance::Refresh() {
    if (engine::Text* label = Label()) label->text = std::to_string(shown_);
}
