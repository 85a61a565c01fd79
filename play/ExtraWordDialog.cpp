/*
 * Shows the stored progress toward the bonus and pays it out. Claim takes the target off the
 * progress and stores the rest before Payout, a routine, releases the coins one at a time.
 * coinsPending holds the coins not yet released, which OnDestroy credits in one sum if the dialog
 * goes first. The count of coins in flight is static, so it spans payouts and outlives the dialog.
 */
#include "play/ExtraWordDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SortingGroup.h"
#include "engine/ui/Text.h"
#include "play/AdShortcut.h"
#include "play/CurrencyController.h"
#include "play/ExtraProgress.h"
#include "play/ExtraWord.h"
#include "play/RubyFly.h"
#include "progress/CUtils.h"
#include "progress/Prefs.h"

void ExtraWordDialog::Start() {
    Dialog::Start();
    if (extraProgress) {
        // The target goes in before the count, because SetCurrent redraws the bar from both.
        extraProgress->target = static_cast<float>(Prefs::extraTarget.Get());
        extraProgress->SetCurrent(static_cast<float>(Prefs::extraProgress.Get()));
    }
    UpdateUI();
}

void ExtraWordDialog::UpdateUI() {
    if (!extraProgress) return;
    const int current = static_cast<int>(extraProgress->current());
    const int target = static_cast<int>(extraProgress->target);
    if (claimButton) claimButton->SetActive(current >= target);
    if (claimLabel) claimLabel->text = "Claim " + std::to_string(ClaimAmount(target)) + " coins";
    if (progressText) progressText->text = std::to_string(current) + "/" + std::to_string(target);
}

void ExtraWordDialog::Claim() {
    if (!extraProgress) return;
    const int32_t target = static_cast<int32_t>(extraProgress->target);
    // A repeated tap ends here unless the excess alone reaches the target again.
    if (target <= 0 || extraProgress->current() < static_cast<float>(target)) return;
    claimQuantity = ClaimAmount(target);
    // A count of 7 at a target of 5 pays 2 coins and leaves 2 words toward the next bonus.
    extraProgress->SetCurrent(extraProgress->current() - static_cast<float>(target));
    Prefs::extraProgress = static_cast<int32_t>(extraProgress->current());
    UpdateUI();
    // Added to, not set, as an earlier payout may still be releasing its coins.
    coinsPending += claimQuantity;
    StartRoutine(Payout(claimQuantity));
    // Comes after the payout is fixed, so this claim still pays by the old target.
    if (Prefs::extraTarget.Get() == 5 && Prefs::totalExtraAdded.Get() >= 11) {
        Prefs::extraTarget = 10;
        extraProgress->target = 10;
        UpdateUI();
    }
    // The play screen's badge and glow follow the new count and target.
    if (ExtraWord::instance()) ExtraWord::instance()->UpdateUI();
}

engine::Routine ExtraWordDialog::Payout(int32_t coins) {
    engine::GameObject* balance = engine::GameObject::FindWithTag("RubyBalance");
    const AdShortcut* shortcut = AdShortcut::instance();
    for (int32_t i = 0; i < coins; ++i) {
        // Taken off before the coin leaves, so that OnDestroy does not pay it a second time.
        --coinsPending;
        engine::GameObject* coin =
            (shortcut && balance && claimTr)
                ? shortcut->rubyFly.Instantiate(shortcut->textFlyTransform.Get())
                : nullptr;
        RubyFly* fly = coin ? coin->GetComponent<RubyFly>() : nullptr;
        // The pill the coins land on: the balance's background.
        engine::GameObject* pill = balance ? balance->parent() : nullptr;
        const engine::SortingGroup* flyLayer =
            fly ? shortcut->textFlyTransform->GetComponent<engine::SortingGroup>() : nullptr;
        if (fly && pill && flyLayer) {
            ++coinsInFlight_;
            LiftPill(pill, flyLayer->sortingLayer);
            engine::Ref<engine::GameObject> pillRef(pill);
            // Captures no dialog, since a coin can land after it has closed. The last coin to land
            // puts the pill back on its usual layer.
            fly->onCredited = [pillRef] {
                if (coinsInFlight_ > 0) --coinsInFlight_;
                if (coinsInFlight_ == 0 && pillRef) LiftPill(pillRef.Get(), "Default");
            };
        }
        // When the scene lacks a piece the flight needs, the coin is credited directly.
        if (!fly) {
            if (coin) engine::GameObject::Destroy(coin);
            CurrencyController::CreditBalance(1);
        } else {
            const engine::Vec2 begin = claimTr->position();
            const engine::Vec2 end = balance->position();
            coin->SetPosition(begin);
            coin->SetLocalScale(0.5f);
            engine::Ref<RubyFly> ref(fly);
            // The speed is fixed, so the time follows the distance: a path of 15 units takes half
            // a second.
            engine::Tween::MovePathAtSpeed(
                coin, {begin, CUtils::GetMiddlePoint(begin, end, COIN_SHIFT), end}, COIN_SPEED)
                .OnComplete([ref] {
                    if (ref) ref->OnLanded();
                });
            engine::Tween::ScaleTo(coin, {0.7f, 0.7f}, 0.3f);
        }
        co_await engine::Routine::Seconds(COIN_INTERVAL);
    }
}

void ExtraWordDialog::LiftPill(engine::GameObject* pill, const std::string& layer) {
    auto* group = pill->GetComponent<engine::SortingGroup>();
    // The group is added on the first lift and stays; later calls only change its layer.
    if (!group) group = pill->AddComponent<engine::SortingGroup>();
    group->sortingLayer = layer;
}

void ExtraWordDialog::OnDestroy() {
    // If a payout of 4 is broken off after one coin, the other 3 are credited here.
    if (coinsPending > 0) CurrencyController::CreditBalance(coinsPending);
    coinsPending = 0;
    Dialog::OnDestroy();
}
