/*
 * Turns a quest card's raw rewards into the list that is drawn for it. Each reward first passes
 * through ResolveDisplayReward, which either keeps it or swaps it for coins, and is then merged by
 * good type into the list. The swap comes before the merge, so coins that replace a pack join the
 * coins the card already gives. The functions hold no state and change no balance.
 */
#include "game/events/quest/ButtonQuestUtilities.h"

#include <algorithm>

#include "game/collection/CollectionManager.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral::ButtonQuestUtilities {
bool TryMapGoodType(int goodType, int& mapped) {
    const bool known = IsDefinedGoodType(goodType);
    mapped = known ? goodType : 0;
    return known;
}

// The outputs are set to the input first, so each early return means "show it as it is". A known
// good that is no pack always takes that way. A pack with a definition stays a pack while the
// collection is unlocked and enabled; otherwise it becomes Coin1, worth coinEquivalent or, when
// that is below 1, its count times the pack's own value: 2 packs of 500 show as 1000 coins. An
// unknown good needs a RemoteManager, a positive coinEquivalent and the fallback switched on.
void ResolveDisplayReward(int goodType, int amount, int coinEquivalent, int& effectiveGoodType, int& effectiveAmount) {
    effectiveGoodType = goodType;
    effectiveAmount = amount;
    int mapped = 0;
    const bool known = TryMapGoodType(goodType, mapped);
    if (known && GoodTypePackMapping::IsPackGoodType(static_cast<GoodType>(goodType))) {
        const Ref<CollectionSystem::CollectionManager> collection = CollectionSystem::CollectionManager::Instance();
        const CollectionSystem::PackDefinition* pack =
            collection ? collection->GetPackDefinition(GoodTypePackMapping::ToPackId(static_cast<GoodType>(goodType)))
                       : nullptr;
        if (pack && collection->IsUnlockedAndEnabled()) return;
        if (coinEquivalent < 1) {
            if (!pack) return;
            coinEquivalent = std::max(amount, 1) * pack->coinEquivalent;
            if (coinEquivalent < 1) return;
        }
    } else if (known || !RemoteManager::Instance() || coinEquivalent < 1 || !IsCoinFallbackEnabled()) {
        return;
    }
    effectiveGoodType = static_cast<int>(GoodType::Coin1);
    effectiveAmount = coinEquivalent;
}

RewardModel BuildDisplayRewardModel(int goodType, int amount, int coinEquivalent) {
    int effectiveType = 0;
    int effectiveAmount = 0;
    ResolveDisplayReward(goodType, amount, coinEquivalent, effectiveType, effectiveAmount);
    // After a swap the amount is already in coins, so it also serves as the coin value.
    const bool stayed = effectiveType == goodType;
    return {static_cast<GoodType>(effectiveType), effectiveAmount, stayed ? coinEquivalent : effectiveAmount};
}

// The first entry of a type keeps its place and later ones add to it: 100 coins followed by a pack
// shown as 500 coins give one entry of 600.
void AddSummedReward(std::vector<RewardModel>& rewards, const RewardModel& reward) {
    const auto same =
        std::ranges::find_if(rewards, [&](const RewardModel& r) { return r.GoodType == reward.GoodType; });
    if (same == rewards.end()) return rewards.push_back(reward);
    *same = {reward.GoodType, same->Amount + reward.Amount, same->CoinEquivalent + reward.CoinEquivalent};
}

std::vector<RewardModel> BuildCardRewardModels(const ButtonQuestRemoteConfig::Card* card) {
    std::vector<RewardModel> rewards;
    if (!card) return rewards;
    AddSummedReward(rewards, BuildDisplayRewardModel(card->rewardGoodType, card->rewardAmount, card->coinEquivalent));
    for (const std::optional<ShopGood>& extra : card->extraRewards) {
        if (extra) {
            AddSummedReward(rewards, BuildDisplayRewardModel(static_cast<int>(extra->goodType), extra->amount,
                                                             extra->coinEquivalent));
        }
    }
    return rewards;
}

bool HasExtraRewards(const ButtonQuestRemoteConfig::Card* card) {
    return card && std::ranges::any_of(card->extraRewards, [](const auto& extra) { return extra.has_value(); });
}

}  // namespace vintral::ButtonQuestUtilities
