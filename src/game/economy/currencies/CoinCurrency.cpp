/*
 * Changes the saved coin balance and tells listeners and analytics. Add and Spend meet in Change,
 * which stores through Set and then reports; TrySpendWith checks the balance first and passes an
 * empty source, so nothing is reported.
 */
#include "game/economy/currencies/CoinCurrency.h"

#include "game/Game.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {

void CoinCurrency::Add(int amount, const std::string& source, bool notifyListeners) {
    Change(amount, source, notifyListeners);
}

void CoinCurrency::Spend(int amount, const std::string& source, bool notifyListeners) {
    // Widened before negating, since the lowest int has no positive counterpart.
    Change(-int64_t{amount}, source, notifyListeners);
}

void CoinCurrency::Change(int64_t amount, const std::string& source, bool notifyListeners) {
    // Rounding to an int stops at its limits, so a huge balance never wraps round into a debt.
    Set(RoundToInt(static_cast<double>(Value() + amount)), notifyListeners);
    if (source.empty()) return;
    // Sent after Set, so it carries the new balance: spending 30 of 100 reports -30 and 70.
    AnalyticsManager::Transaction("coin", PlayerData::LevelNumber(), static_cast<float>(amount),
                                  static_cast<float>(Value()), source);
}

bool CoinCurrency::TrySpendWith(int amount, bool notifyListeners) {
    if (Value() < amount) return false;
    Spend(amount, "", notifyListeners);
    return true;
}

void CoinCurrency::Set(int amount, bool notifyListeners) {
    PlayerData::CoinCount.Set(amount);
    if (notifyListeners) OnChanged.Raise(Value());
}

void CoinCurrency::Tween(int amount, float duration, bool notifyListeners) {
    if (!notifyListeners) return;
    // The balance already holds the amount: at 150 after adding 50, listeners see 100 rise to 150,
    // and nothing is stored.
    const int before = RoundToInt(static_cast<double>(Value()) - amount);
    tween::Int(AppOwner(), before, Value(), duration, [this](int shown) { OnChanged.Raise(shown); });
}

int CoinCurrency::Value() const {
    return PlayerData::CoinCount.Get();
}

}  // namespace vintral
