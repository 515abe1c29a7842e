#pragma once

#include "game/economy/currencies/ICurrency.h"

// The currencies whose state another feature keeps.
namespace vintral {

/// Uses of scissors (0), bobbins-up (1) or shuffle (2).
class BoosterCurrency final : public ICurrency {
public:
    explicit BoosterCurrency(int boosterId) : _boosterId(boosterId) {}
    void Add(int amount, const std::string& source, bool notifyListeners) override;

private:
    int _boosterId;
};

class NoAdsCurrency final : public ICurrency {
public:
    void Add(int amount, const std::string& source, bool notifyListeners) override;
    void Set(int amount, bool notifyListeners) override;
    int Value() const override;
    std::string Id() const override { return "noAdsState"; }
};

/// Seconds of unlimited lives.
class UnlimitedLifeCurrency final : public ICurrency {
public:
    void Add(int amount, const std::string& source, bool notifyListeners) override;
};

/// Seconds of double rewards.
class DoubleRewardCurrency final : public ICurrency {
public:
    void Add(int amount, const std::string& source, bool notifyListeners) override;
    std::string Id() const override { return "DoubleReward"; }
};

/// Seconds during which a booster has a free use in every try.
class FreeBoosterCurrency final : public ICurrency {
public:
    FreeBoosterCurrency(int boosterId, const char* id) : _boosterId(boosterId), _id(id) {}
    void Add(int amount, const std::string& source, bool notifyListeners) override;
    int Value() const override;
    std::string Id() const override { return _id; }

private:
    int _boosterId;
    const char* _id;
};

}  // namespace vintral
