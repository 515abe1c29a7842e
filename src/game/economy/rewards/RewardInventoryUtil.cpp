/*
 * Settles what a reward turns into when it cannot be granted, and sets target numbers back so that
 * they can count up during the fly-in. The fallback functions leave their input alone and return
 * the reward or a Coin1 line in its place. PrepareTargets expects the goods to be in the inventory
 * already, because it subtracts them from the current value. The lives functions pass their call
 * on to LifeTimerController and do nothing without one.
 */
#include "game/economy/rewards/RewardInventoryUtil.h"

#include "game/boosters/BaseBooster.h"
#include "game/boosters/BoosterManager.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/ShopGood.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/menus/targets/TargetRegistryComponent.h"
#include "game/menus/targets/TargetTextEffectComponent.h"

namespace vintral::RewardInventoryUtil {
namespace {

RewardModel AsCoins(const RewardModel& reward, int coins) {
    // Below one coin the reward stays as it was, so no line turns into zero coins.
    return coins >= 1 ? RewardModel{GoodType::Coin1, coins, coins} : reward;
}

const CollectionSystem::PackDefinition* PackOf(GoodType goodType) {
    const auto collection = CollectionSystem::CollectionManager::Instance();
    return collection ? collection->GetPackDefinition(GoodTypePackMapping::ToPackId(goodType)) : nullptr;
}

int CoinsPerPack(GoodType goodType) {
    const CollectionSystem::PackDefinition* pack = PackOf(goodType);
    return pack ? pack->coinEquivalent : 0;
}

}  // namespace

bool IsValidGoodType(int goodType) {
    return IsDefinedGoodType(goodType);
}

bool CanGrantPack(GoodType goodType) {
    // PackOf gives null without a collection manager, so the second half is reached only when
    // there is one.
    return PackOf(goodType) && CollectionSystem::CollectionManager::Instance()->IsUnlockedAndEnabled();
}

RewardModel FallbackToCoinsIfInvalid(const RewardModel& reward) {
    return IsCoinFallbackEnabled() ? ApplyCoinFallback(reward) : reward;
}

RewardModel ApplyCoinFallback(const RewardModel& reward) {
    if (GoodTypePackMapping::IsPackGoodType(reward.GoodType)) return ApplyPackCoinFallback(reward);
    // CoinEquivalent stands for the whole line and is not multiplied by Amount.
    return IsValidGoodType(static_cast<int>(reward.GoodType)) ? reward : AsCoins(reward, reward.CoinEquivalent);
}

RewardModel ApplyPackCoinFallback(const RewardModel& reward) {
    if (CanGrantPack(reward.GoodType)) return reward;
    if (reward.CoinEquivalent >= 1) return AsCoins(reward, reward.CoinEquivalent);
    // Reached only when the line has no equivalent of its own: 3 packs worth 50 become 150 coins,
    // and an amount of 0 counts as one pack. An unknown pack is worth 0 and leaves the reward
    // unchanged.
    return AsCoins(reward, RoundToInt(1.0 * std::max(reward.Amount, 1) * CoinsPerPack(reward.GoodType)));
}

void PrepareTargets(const std::vector<RewardModel>& rewards) {
    // Lines that fill one currency count up one number, so it goes back by their sum.
    std::map<const ICurrency*, double> sums;
    for (const RewardModel& reward : rewards) sums[Inventory::Of(reward.GoodType)] += reward.Amount;
    for (const RewardModel& reward : rewards) {
        // Extracting removes the entry, so only the first line of a currency prepares the target.
        // With 650 coins now, lines of 100 and 50 set it once to 500; line by line, the second
        // would overwrite that with 600.
        const auto sum = sums.extract(Inventory::Of(reward.GoodType));
        if (sum) PrepareTarget({reward.GoodType, RoundToInt(sum.mapped())});
    }
}

void PrepareTarget(const RewardModel& reward) {
    if (reward.GoodType == GoodType::Hr) return ScheduleUnlimitedReveal(reward.Amount);
    const auto registry = TargetRegistryManager::Instance();
    const Ref<TargetRegistryComponentBase> target = registry ? registry->GetTarget(reward.GoodType) : nullptr;
    if (!target || target->IsDefault() || !target->TextEffect()) return;
    const int before = RoundToInt(1.0 * GetInventoryValue(reward.GoodType) - reward.Amount);
    // A negative result means that the inventory holds less than the reward, as with a value of 5
    // and an amount of 7; the target then keeps its text.
    if (before >= 0) target->TextEffect()->SetText(before);
}

void ScheduleUnlimitedReveal(int amount) {
    if (const auto lives = LifeTimerController::Instance()) lives->ScheduleUnlimitedReveal(amount);
}

void TryRevealScheduledUnlimited() {
    if (const auto lives = LifeTimerController::Instance()) lives->RevealScheduledUnlimited();
}

// PrepareTargets schedules the sum for a currency in one call, while each Hr icon that lands
// releases just its own seconds.
void RevealScheduledUnlimitedIncrement(int seconds) {
    if (const auto lives = LifeTimerController::Instance()) lives->RevealScheduledUnlimitedIncrement(seconds);
}

int GetInventoryValue(GoodType goodType) {
    if (IsCoin(goodType) || goodType == GoodType::NoAds) return Inventory::Of(goodType)->Value();
    const Ref<BoosterManager> bar = BoosterManager::Instance();
    // A good with no number here gives 0, so PrepareTarget gets a negative result for any positive
    // amount and leaves the target alone.
    if (!bar || !IsBooster(goodType)) return 0;
    // The index counts from Scissors, which is 0, so booster values in GoodType must follow one
    // another in the order BoosterManager uses.
    return bar->Booster(static_cast<int>(goodType) - static_cast<int>(GoodType::Scissors)).CurrentUses();
}

}  // namespace vintral::RewardInventoryUtil
