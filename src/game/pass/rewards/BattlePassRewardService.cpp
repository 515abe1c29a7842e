/*
 * Maps a pass reward to a currency, a card pack or coins, grants it and raises `OnRewardClaimed`.
 * Every payment ends in `Grant`: the claiming functions first record the tier with the manager,
 * and the plural forms call the single ones with offsets spread around zero. The bonus bank takes
 * the same path as a coin reward built on the spot, after which `ClaimBonusBank` ends the pass and
 * saves it.
 */
#include "game/pass/rewards/BattlePassRewardService.h"

#include "game/collection/CollectionPackDeliveryManager.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/ShopGood.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/rewards/BattlePassAnalytics.h"

namespace vintral::BattlePassRewardService {
namespace {

constexpr int SecondsPerMinute = 60;

void Add(ICurrency& currency, int amount, std::string_view source) {
    currency.Add(amount, std::string(source), true);
}

}  // namespace

std::optional<GoodType> ToGoodType(RewardType type) {
    return vintral::ToGoodType(type);
}

void Grant(const std::string& passId, const RewardData& reward, Ref<Node> originRect, bool /*isPremium*/,
           float offsetX) {
    const std::optional<GoodType> good = vintral::ToGoodType(reward.rewardType);
    // Coins and endless hearts come before the general case because they need their own handling:
    // coins choose their source by `isCoinFallback`, and hearts are counted in minutes but added
    // in seconds, so a quantity of 30 adds 1800.
    if (reward.rewardType == RewardType::Coin) {
        Add(Inventory::Coin, reward.quantity, reward.isCoinFallback ? FallbackSource : Source);
    } else if (reward.rewardType == RewardType::EndlessHeart) {
        Add(Inventory::UnlimitedLife, reward.quantity * SecondsPerMinute, Source);
    } else if (good && GoodTypePackMapping::IsPackGoodType(*good)) {
        CollectionSystem::CollectionPackDeliveryManager::Grant(GoodTypePackMapping::ToPackId(*good), reward.quantity,
                                                               reward.coinEquivalent, std::string(Source));
    } else if (good) {
        // A good without a currency adds nothing and does not fall through to the coin equivalent.
        if (ICurrency* currency = Inventory::Of(*good)) Add(*currency, reward.quantity, Source);
    } else if (reward.rewardType != RewardType::Premium && IsCoinFallbackEnabled() && reward.coinEquivalent > 0) {
        // A chest that was not opened, or a kind of reward that this version does not know.
        Add(Inventory::Coin, reward.coinEquivalent, FallbackSource);
    }
    // Raised whichever branch ran, even if none added anything, as for a premium reward; listeners
    // cannot take it as proof that a balance changed.
    OnRewardClaimed.Raise(passId, originRect, reward, offsetX);
}

void GrantReward(const std::string& passId, const RewardData& reward, Ref<Node> originRect, bool isPremium,
                 float offsetX) {
    Grant(passId, reward, originRect, isPremium, offsetX);
}

float FirstSpreadOffset(size_t count) {
    // Centres the row on zero. Three rewards start at 0 - 1 * 200 = -200 and land on -200, 0 and
    // 200; four start at 100 - 2 * 200 = -300 and land on -300, -100, 100 and 300.
    return (count % 2 == 1 ? 0 : SpreadStep / 2) - static_cast<float>(count / 2) * SpreadStep;
}

void GrantRewards(const std::string& passId, const std::vector<RewardData>& rewards, Ref<Node> originRect,
                  bool isPremium) {
    float offset = FirstSpreadOffset(rewards.size());
    // Loops over a copy, so a listener that changes the caller's list during a grant cannot upset
    // the loop.
    for (const RewardData& reward : std::vector(rewards)) {
        Grant(passId, reward, originRect, isPremium, offset);
        offset += SpreadStep;
    }
}

void ClaimReward(const std::string& passId, int tierLevel, const RewardData& reward, Ref<Node> originRect,
                 bool isPremium, float offsetX) {
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) {
        // Recorded before the grant, so listeners of `OnRewardClaimed` run after the manager has
        // been told of the claim.
        manager->ClaimReward(passId, tierLevel, isPremium);
    }
    Grant(passId, reward, originRect, isPremium, offsetX);
}

void ClaimRewards(const std::string& passId, int tierLevel, const std::vector<RewardData>& rewards,
                  Ref<Node> originRect, bool isPremium) {
    float offset = FirstSpreadOffset(rewards.size());
    for (const RewardData& reward : std::vector(rewards)) {
        ClaimReward(passId, tierLevel, reward, originRect, isPremium, offset);
        offset += SpreadStep;
    }
}

RewardModel ToRewardModel(const RewardData& reward) {
    const std::optional<GoodType> good = vintral::ToGoodType(reward.rewardType);
    // A reward with no good of its own is shown as coins, with its coin equivalent as the amount.
    if (!good) return {GoodType::Coin1, reward.coinEquivalent, reward.coinEquivalent};
    // Uses the same unit as `Grant`, so 30 minutes of endless hearts make a line of 1800.
    const int amount =
        reward.rewardType == RewardType::EndlessHeart ? reward.quantity * SecondsPerMinute : reward.quantity;
    return {*good, amount, reward.coinEquivalent};
}

void PayBonusBank(const BattlePass& pass, Ref<Node> originRect) {
    // The id is built on the save key, so banks of passes saved under different keys have
    // different ids.
    const RewardData coins{.rewardId = pass.SaveKey() + "_bank",
                           .rewardType = RewardType::Coin,
                           .iconId = "coin",
                           .quantity = pass.BankCoins};
    ClaimReward(pass.Id, -1, coins, originRect, true, 0);
    BattlePassAnalytics::BonusBankClaimed(pass);
}

void ClaimBonusBank(const BattlePassPtr& pass, Ref<Node> originRect) {
    if (!pass) return;
    PayBonusBank(*pass, std::move(originRect));
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    if (!manager) return;
    // Ended first and saved second, so that whatever the manager changes on the pass as it ends is
    // in the save.
    manager->NotifyPassEnded(pass);
    manager->SavePass(*pass);
}

}  // namespace vintral::BattlePassRewardService
