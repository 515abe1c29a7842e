#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/pass/model/BattlePassTier.h"
#include "game/pass/model/IBattlePass.h"

namespace vintral {

class BattlePass;
/// A pass is held by the manager while it runs, and by any screen or popup that still shows it after a renewal has
/// dropped it from the manager's list.
using BattlePassPtr = std::shared_ptr<BattlePass>;

/// A season pass: tiers of a free and a premium reward, opened by the points of won levels, with a bonus bank that
/// turns the points beyond the last tier into coins. A renewing pass is one object per cycle.
class BattlePass final : public IBattlePass {
public:
    static constexpr std::string_view CycleKeySeparator = "_cycle_";

    // Configuration, set by the factory.
    std::string Id;
    int Number = 0;
    std::string ConfiguredDisplayName;
    BattlePassTheme Theme = BattlePassTheme::Default;
    engine::DateTime StartDate;
    engine::DateTime EndDate;
    std::string ProductId;
    bool IsAutoRenew = false;
    int CycleNumber = 0;
    std::vector<BattlePassTier> Tiers;
    int KeysPerConversion = 0;
    int CoinsPerConversion = 0;
    int MaxBankCoins = 0;

    // Progress, saved.
    int XP = 0;
    bool IsPremium = false;
    std::set<std::string> ClaimedRewardIds;
    bool ExpiryPopupShown = false;
    int KeyProgress = 0;
    int BankCoins = 0;
    int LastSeenUnlockedTier = 0;
    int LastDisplayedXpOnButton = 0;
    int LastDisplayedUnclaimedRewardCount = 0;
    bool InitializedOnce = false;
    /// Not saved.
    int LastDisplayedXpOnPass = 0;

    /// A tier side unlocked, or a reward claimed (once for each item of a chest).
    engine::Event<RewardData, bool, BattlePass*> OnRewardUnlocked;
    engine::Event<int> OnXpChanged;
    engine::Event<BattlePass*> OnPremiumPurchased;

    const std::string& PassId() const override { return Id; }
    int PassNo() const override { return Number; }
    /// The Default theme's name when the pass's own theme has no pictures and stands in for it.
    std::string DisplayName() const override;
    void SetDisplayName(std::string name) { ConfiguredDisplayName = std::move(name); }
    int CurrentXP() const override { return XP; }
    bool IsPremiumPurchased() const override { return IsPremium; }
    /// From the start to the end, both included. Without the server's time, a pass never initialised is neither
    /// active nor expired, and one initialised before goes by the device's clock.
    bool IsActive() const override;
    bool IsExpired() const override;
    bool IsInitializedOnce() const override { return InitializedOnce; }
    void SetIsInitializedOnce(bool value) override { InitializedOnce = value; }
    const std::string& PremiumProductId() const override { return ProductId; }
    bool HasShownExpiryPopup() const override { return ExpiryPopupShown; }
    void SetHasShownExpiryPopup(bool value) override { ExpiryPopupShown = value; }
    int BonusKeysPerConversion() const override { return KeysPerConversion; }
    int BonusCoinsPerConversion() const override { return CoinsPerConversion; }
    int MaxBonusBankCoins() const override { return MaxBankCoins; }
    int BonusKeyProgress() const override { return KeyProgress; }
    void SetBonusKeyProgress(int value) override { KeyProgress = value; }
    int BonusBankCoins() const override { return BankCoins; }
    void SetBonusBankCoins(int value) override { BankCoins = value; }
    int LastUnlockedTier() const override;
    int UnclaimedRewardsCount() const override;

    /// Points of a won level; nothing while the pass is not active.
    void AddXP(int amount) override;
    void PurchasePremium() override;
    /// Records a claim; the reward service grants it.
    bool ClaimReward(int tierLevel, bool isPremium) override;
    /// Sets the points as they are, with no unlock and no event.
    void SetXp(int xp);
    void UpdateTiers();

    std::string SaveKey() const;
    bool IsComplete() const;
    bool IsBonusBankFull() const { return BankCoins >= MaxBankCoins; }
    bool IsReached(const BattlePassTier& tier) const { return XP >= tier.XPRequired; }
    bool IsClaimed(const RewardData* reward) const { return reward && ClaimedRewardIds.contains(reward->rewardId); }
    /// The tier of that level, or null.
    BattlePassTier* FindTier(int tierLevel);
    /// The points that the last tier asks; 0 without tiers.
    int LastTierXp() const { return Tiers.empty() ? 0 : Tiers.back().XPRequired; }
    int LastTierLevel() const { return Tiers.empty() ? 0 : Tiers.back().TierLevel; }
    /// How long the pass has left by its clock, or nothing when it has no clock yet.
    std::optional<engine::TimeSpan> TimeLeft() const;

private:
    std::optional<engine::DateTime> Now() const;
};

}  // namespace vintral
