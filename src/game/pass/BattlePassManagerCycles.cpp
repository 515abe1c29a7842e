#include "game/collection/CollectionManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/config/BattlePassFactory.h"
#include "game/pass/rewards/BattlePassAnalytics.h"
#include "game/pass/rewards/BattlePassExpiryNotifier.h"
#include "game/pass/rewards/BattlePassRewardService.h"

// Premium, the end of a pass and the cycles of a renewing pass.

namespace vintral {

void BattlePassManager::PurchasePremium(const std::string& id, const std::string& source) {
    const BattlePassPtr pass = GetPass(id);
    if (!pass || pass->Tiers.empty()) return;
    // The purchase is the first tier's premium reward: it is claimed by it, and its chest is granted at once.
    if (const std::shared_ptr<RewardData> first = pass->Tiers.front().PremiumReward) {
        pass->ClaimedRewardIds.insert(first->rewardId);
        const std::vector<RewardData> contents = first->Contents();
        for (const RewardData& item : contents) pass->ClaimedRewardIds.insert(item.rewardId);
        if (!contents.empty()) BattlePassRewardService::ClaimRewards(pass->Id, 0, contents, {}, true);
    }
    BattlePassAnalytics::PremiumActivated(*pass, source);
    pass->PurchasePremium();
    SavePass(*pass);
    OnPremiumPurchased.Raise(pass);
    PassNotices.Run(PassNotice::PremiumPurchased);
}

void BattlePassManager::PurchasePremiumByProductId(const std::string& premiumProductId, const std::string& source) {
    if (const BattlePassPtr pass = GetPassByProductId(premiumProductId)) PurchasePremium(pass->Id, source);
}

bool BattlePassManager::RescuePurchase(const std::string& productId) {
    const BattlePassPtr pass = GetPassByProductId(productId);
    if (!pass) return false;
    // The premium of a pass that ended while the store's sheet was up has nothing left to open.
    if (pass->IsActive()) PurchasePremium(pass->Id, std::string(RescueSource));
    return true;
}

void BattlePassManager::NotifyPassEnded(const BattlePassPtr& bp) {
    if (!bp) return;
    BattlePassAnalytics::PassEnded(*bp);
    bp->ExpiryPopupShown = true;
    OnPassEnded.Raise(bp);
    PassNotices.Run(PassNotice::PassEnded);
    if (!bp->IsAutoRenew) return;
    SavePass(*bp);
    RenewAutoPass(bp);
}

void BattlePassManager::RenewAutoPass(const BattlePassPtr& expiredBp) {
    if (!_autoPassConfig) return;
    using CollectionSystem::CollectionManager;
    // A card pack of the new cycle turns into coins only once the collection knows whether it is open.
    if (const Ref<CollectionManager> collection = CollectionManager::Instance();
        collection && !collection->IsInitialized()) {
        CollectionManager::OnInitialized.Unsubscribe(this);
        CollectionManager::OnInitialized.Subscribe(this, [this, weak = std::weak_ptr(expiredBp)] {
            CollectionManager::OnInitialized.Unsubscribe(this);
            const BattlePassPtr expired = weak.lock();
            if (expired && std::ranges::find(_activeBattlePasses, expired) != _activeBattlePasses.end()) {
                RenewAutoPass(expired);
            }
        });
        return;
    }
    const AutoPassConfig cfg = *_autoPassConfig;
    const int cycle = std::max(BattlePassFactory::GetCurrentCycleNumber(cfg), expiredBp->CycleNumber + 1);
    MoveToSeason(cfg, cycle);
    const BattlePassPtr renewed = BattlePassFactory::CreateAutoPassCycle(cfg, cycle);
    std::erase(_activeBattlePasses, expiredBp);
    AddPass(renewed);
    PlayerData::IsBattlepassPremiumActive.Set(IsAnyActivePremium());
    if (renewed->IsActive() && !renewed->InitializedOnce) {
        renewed->InitializedOnce = true;
        OnPassInitilizedFirstTime.Raise(renewed);
    }
    OnPassInitialized.Raise(renewed);
    SavePass(*renewed);
    OnActivePassesInitialized.Raise();
    PassNotices.Run(PassNotice::ActivePassesInitialized);
    RestartExpiryLoop();
}

void BattlePassManager::InitializeAutoRenewPass(const AutoPassConfig& cfg) {
    _autoPassConfig = cfg;
    const int current = BattlePassFactory::GetCurrentCycleNumber(cfg);
    const int cycle = _saveSystem.TryGetPendingExpiryCycle(cfg.passId, current).value_or(current);
    MoveToSeason(cfg, cycle);
    AddActivePasses({BattlePassFactory::CreateAutoPassCycle(cfg, cycle)});
}

void BattlePassManager::MoveToSeason(const AutoPassConfig& cfg, int cycle) {
    // The season left pays, with no screen, what it reached and did not take: its end popup is the clock's real end,
    // which a season left for another one by a clock turned back or put right does not reach.
    const std::optional<int> left = _saveSystem.SeasonInPlay(cfg.passId);
    if (left && *left != cycle) {
        const BattlePassPtr season = BattlePassFactory::CreateAutoPassCycle(cfg, *left);
        _saveSystem.Load(*season);
        if (season->InitializedOnce && !season->Tiers.empty()) {
            bool paid = !BattlePassExpiryNotifier::PayUnclaimed(*season).empty();
            // A season that the clock moves on from with its end not handled never meets that end, as a later season
            // has begun: its bank, whole now that its points are over, is paid as it is left, and its end is handled.
            if (*left < cycle && !season->ExpiryPopupShown) {
                if (season->IsPremium && season->BankCoins > 0) BattlePassRewardService::PayBonusBank(*season, {});
                season->ExpiryPopupShown = true;
                paid = true;
            }
            if (paid) SavePass(*season);
        }
    }
    if (_saveSystem.MoveToSeason(cfg.passId, cycle) != WindowKeeper::Arrival::Spent) return;
    // A season that the clock was in before and whose entry is gone has nothing free left to pay. It was never bought
    // premium, whose entries stay: its premium rewards were never paid, and a premium bought in it pays them.
    const BattlePassPtr spent = BattlePassFactory::CreateAutoPassCycle(cfg, cycle);
    for (const BattlePassTier& tier : spent->Tiers) {
        const std::shared_ptr<RewardData>& reward = tier.Reward(false);
        if (!reward) continue;
        spent->ClaimedRewardIds.insert(reward->rewardId);
        for (const RewardData& item : reward->Contents()) spent->ClaimedRewardIds.insert(item.rewardId);
    }
    spent->InitializedOnce = true;
    SavePass(*spent);
}

bool BattlePassManager::TryWindDownAutoPass(const AutoPassConfig& cfg) {
    const int current = BattlePassFactory::GetCurrentCycleNumber(cfg);
    std::optional<int> cycle = _saveSystem.TryGetPendingExpiryCycle(cfg.passId, current);
    if (!cycle && _saveSystem.HasInitializedCycle(cfg.passId, current)) cycle = current;
    if (!cycle) return false;
    _autoPassConfig.reset();
    MoveToSeason(cfg, *cycle);
    AddActivePasses({BattlePassFactory::CreateAutoPassCycle(cfg, *cycle)});
    return true;
}

bool BattlePassManager::TryDeferAutoRenewForActiveLegacyPass(const AutoPassConfig& cfg,
                                                             const std::vector<BattlePassPtr>& legacyPasses) {
    if (legacyPasses.empty()) return false;
    const int current = BattlePassFactory::GetCurrentCycleNumber(cfg);
    if (_saveSystem.HasInitializedCycle(cfg.passId, current) ||
        _saveSystem.TryGetPendingExpiryCycle(cfg.passId, current)) {
        return false;
    }
    const bool holdsBack = std::ranges::any_of(legacyPasses, [this](const BattlePassPtr& pass) {
        _saveSystem.Load(*pass);
        return pass->InitializedOnce && (pass->IsActive() || (pass->IsExpired() && !pass->ExpiryPopupShown));
    });
    if (!holdsBack) return false;
    AddActivePasses(legacyPasses);
    return true;
}

}  // namespace vintral
