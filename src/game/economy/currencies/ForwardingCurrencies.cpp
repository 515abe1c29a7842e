#include "game/economy/currencies/ForwardingCurrencies.h"

#include "game/foundation/save/PlayerData.h"
#include "game/levels/lives/UnlimitedLifeManager.h"

namespace vintral {

void BoosterCurrency::Add(int /*amount*/, const std::string& /*source*/, bool /*notifyListeners*/) {
    // TODO(boosters): AddUses(amount, source) on booster _boosterId; with no manager, add to the saved count and send
    // the same transaction.
}

void NoAdsCurrency::Add(int /*amount*/, const std::string& /*source*/, bool /*notifyListeners*/) {
    PlayerData::NoAdsState.Set(1);
    // TODO(ads): NoAdsManager::EnableNoAds, when there is one.
}

void NoAdsCurrency::Set(int amount, bool /*notifyListeners*/) {
    PlayerData::NoAdsState.Set(amount);
}

int NoAdsCurrency::Value() const {
    return PlayerData::NoAdsState.Get();
}

void UnlimitedLifeCurrency::Add(int amount, const std::string& /*source*/, bool /*notifyListeners*/) {
    UnlimitedLifeManager::StartUnlimitedLives(amount);
}

void DoubleRewardCurrency::Add(int /*amount*/, const std::string& /*source*/, bool /*notifyListeners*/) {
    // TODO(boosters): for an amount above 0, DoubleRewardManager::StartDoubleReward(amount, source), when there is one.
}

void FreeBoosterCurrency::Add(int /*amount*/, const std::string& /*source*/, bool /*notifyListeners*/) {
    // TODO(boosters): for an amount above 0, FreeBoosterManager::StartFreeBooster(_boosterId, amount, source), when
    // there is one.
}

int FreeBoosterCurrency::Value() const {
    // TODO(boosters): FreeBoosterManager::GetRemainingSeconds(_boosterId), when there is one.
    return 0;
}

}  // namespace vintral
