/*
 * Keeps the coin count in Prefs; credits and debits both store through SetBalance, which raises no
 * event itself, and notify listeners afterwards.
 */
#include "play/CurrencyController.h"

#include <string>

#include "engine/core/Log.h"
#include "progress/Prefs.h"
#include "progress/Saturating.h"
#include "progress/SecurePrefs.h"
#include "progress/Statistics.h"

int32_t CurrencyController::GetBalance() {
    return Prefs::coins.Get();
}

void CurrencyController::SetBalance(int32_t value) {
    Prefs::coins = value;
    if (!SecurePrefs::Save()) {
        engine::Log::Warning("coins: the balance " + std::to_string(value) +
                             " could not be written to disk yet");
    }
}

void CurrencyController::CreditBalance(int32_t value) {
    SetBalance(Saturating::Add(GetBalance(), value, PrefKeys::CURRENCY));
    Statistics::AddCoinsEarned(value);
    onBalanceChanged.Invoke();
    onBallanceIncreased.Invoke(value);
}

bool CurrencyController::DebitBalance(int32_t value) {
    // Widened to 64 bits before negating, because the smallest int32_t has no positive 32-bit
    // counterpart.
    const int32_t left =
        Saturating::Add(GetBalance(), -static_cast<int64_t>(value), PrefKeys::CURRENCY);
    // From 18 coins, taking 18 leaves 0 and passes; taking 19 gives -1 and changes nothing.
    if (left < 0) return false;
    Statistics::AddCoinsSpent(value);
    SetBalance(left);
    onBalanceChanged.Invoke();
    return true;
}
