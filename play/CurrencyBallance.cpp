/*
 * Copies the balance into the label at start and after each balance event.
 */
#include "play/CurrencyBallance.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "play/CurrencyController.h"

void CurrencyBallance::Start() {
    Refresh();
    subscription = CurrencyController::onBalanceChanged.Add([this] { Refresh(); });
}

void CurrencyBallance::OnDestroy() {
    // The callback captures this, so it must not outlive the component; 0 means Start never
    // subscribed.
    if (subscription) CurrencyController::onBalanceChanged.Remove(subscription);
    subscription = 0;
}

void CurrencyBallance::Refresh() {
    if (auto* label = gameObject()->GetComponent<engine::Text>()) {
        label->text = std::to_string(CurrencyController::GetBalance());
    }
}
