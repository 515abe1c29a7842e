#pragma once

#include "game/economy/currencies/ICurrency.h"

namespace vintral {

/// The coin balance: the one currency that keeps its own value and tells of changes.
class CoinCurrency final : public ICurrency {
public:
    void Add(int amount, const std::string& source, bool notifyListeners) override;
    void Tween(int amount, float duration, bool notifyListeners) override;
    void Spend(int amount, const std::string& source, bool notifyListeners) override;
    bool TrySpendWith(int amount, bool notifyListeners) override;
    void Set(int amount, bool notifyListeners) override;
    int Value() const override;
    std::string Id() const override { return "CoinCount"; }

private:
    void Change(int64_t amount, const std::string& source, bool notifyListeners);
};

}  // namespace vintral
