/*
 * Lets callers read a pass, add points, buy premium and claim rewards without knowing how its
 * tiers are stored. The setters write single values and leave the rules to AddXP, PurchasePremium
 * and ClaimReward.
 */
#pragma once

#include <string>

namespace vintral {

/// How the manager, the screens and the rest of the game see a pass. `BattlePass` is its one implementation.
class IBattlePass {
public:
    // Virtual, so that deleting a pass through this interface destroys the whole object.
    virtual ~IBattlePass() = default;

    virtual const std::string& PassId() const = 0;
    virtual int PassNo() const = 0;
    // Returned by value, as the name may come from the theme's pictures instead of the pass.
    virtual std::string DisplayName() const = 0;
    virtual int CurrentXP() const = 0;
    virtual bool IsPremiumPurchased() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsExpired() const = 0;
    virtual bool IsInitializedOnce() const = 0;
    virtual void SetIsInitializedOnce(bool value) = 0;
    virtual const std::string& PremiumProductId() const = 0;
    virtual bool HasShownExpiryPopup() const = 0;
    virtual void SetHasShownExpiryPopup(bool value) = 0;
    virtual int BonusKeysPerConversion() const = 0;
    virtual int BonusCoinsPerConversion() const = 0;
    virtual int MaxBonusBankCoins() const = 0;
    virtual int BonusKeyProgress() const = 0;
    virtual void SetBonusKeyProgress(int value) = 0;
    virtual int BonusBankCoins() const = 0;
    virtual void SetBonusBankCoins(int value) = 0;
    virtual int LastUnlockedTier() const = 0;
    virtual int UnclaimedRewardsCount() const = 0;
    virtual void AddXP(int amount) = 0;
    virtual void PurchasePremium() = 0;
    // False means that nothing was recorded, so the caller must not grant the reward.
    virtual bool ClaimReward(int tierLevel, bool isPremium) = 0;
};

}  // namespace vintral
