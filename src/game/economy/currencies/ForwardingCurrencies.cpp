/*
 * Passes grants on to the features that keep the state. None of these classes raises OnChanged or
 * uses `notifyListeners`, and all inherit the default TrySpendWith, which returns true without
 * taking anything.
 */
#include "game/economy/currencies/ForwardingCurrencies.h"

#include "game/ads/AdsSystem.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/boosters/timed/FreeBoosterManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/lives/UnlimitedLifeManager.h"

namespace vintral {

void BoosterCurrency::Add(int amount, const std::string& source, bool /*notifyListeners*/) {
    BoosterKind::Of(_boosterId).Grant(amount, source);
}

// Any grant means the same, whatever its amount. The state is saved first, so it is kept even when
// there is no ads system to tell.
void NoAdsCurrency::Add(int /*amount*/, const std::string& /*source*/, bool /*notifyListeners*/) {
    PlayerData::NoAdsState.Set(1);
    if (const auto ads = AdsSystem::Instance()) ads->noAdsManager->EnableNoAds();
}

// Writes the saved state alone; unlike Add, it does not call the ads manager.
void NoAdsCurrency::Set(int amount, bool /*notifyListeners*/) {
    PlayerData::NoAdsState.Set(amount);
}

int NoAdsCurrency::Value() const {
    return PlayerData::NoAdsState.Get();
}

void UnlimitedLifeCurrency::Add(int amount, const std::string& /*source*/, bool /*notifyListeners*/) {
    UnlimitedLifeManager::StartUnlimitedLives(amount);
}

void DoubleRewardCurrency::Add(int amount, const std::string& source, bool /*notifyListeners*/) {
    DoubleRewardManager::Instance()->StartDoubleReward(amount, source);
}

void FreeBoosterCurrency::Add(int amount, const std::string& source, bool /*notifyListeners*/) {
    if (const auto free = FreeBoosterManager::Instance()) free->StartFreeBooster(_boosterId, amount, source);
}

// Without a manager no time remains, so it reads as 0.
int FreeBoosterCurrency::Value() const {
    const auto free = FreeBoosterManager::Instance();
    return free ? free->GetRemainingSeconds(_boosterId) : 0;
}

}  // namespace vintral
