#pragma once

#include <cstdint>

#include "engine/core/Event.h"

// The coin balance: stored in the preferences under "coins" (18 on a fresh install), credited by
// the extra-word bonus, purchases and rewards, debited by hints. Every change is written to disk
// at once, so coins earned are never lost.
class CurrencyController {
  public:
    // Name of the currency (not a preference key).
    static constexpr const char* CURRENCY = "gem";

    // Raised after every change of the balance.
    static inline engine::Event<> onBalanceChanged;
    // Raised after a credit, with the amount credited.
    static inline engine::Event<int32_t> onBallanceIncreased;

    // The balance, or the starting balance of Prefs::coins when none was ever stored.
    static int32_t GetBalance();
    // Stores the balance and flushes the preference store to disk.
    static void SetBalance(int32_t value);
    // Adds value; raises onBalanceChanged, then onBallanceIncreased with value.
    static void CreditBalance(int32_t value);
    // Takes value off the balance unless that would leave it negative; true when it was taken.
    static bool DebitBalance(int32_t value);
};
