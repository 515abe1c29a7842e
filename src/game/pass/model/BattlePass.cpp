/*
 * Keeps the progress of one pass. AddXP moves the points, opens the tiers they reach, turns the
 * surplus beyond the last tier into bank coins and then tells the listeners. Activity, expiry and
 * time left all ask Now, so they go by the same clock. Unlocking and claiming are separate steps:
 * UpdateTiers sets the flags of a tier's sides, and ClaimReward refuses a side whose flag is
 * unset. Both raise OnRewardUnlocked.
 */
#include "game/pass/model/BattlePass.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/rewards/BattlePassAnalytics.h"

namespace vintral {

std::optional<DateTime> BattlePass::Now() const {
    if (std::optional<DateTime> server = ServerTimeProvider::TryGetServerUtcNow()) return server;
    // A pass that never ran does not start on a clock that the player can set.
    if (!InitializedOnce) return std::nullopt;
    return DateTime::UtcNow();
}

bool BattlePass::IsActive() const {
    const std::optional<DateTime> now = Now();
    return now && StartDate <= *now && *now <= EndDate;
}

bool BattlePass::IsExpired() const {
    const std::optional<DateTime> now = Now();
    return now && *now >= EndDate;
}

std::optional<TimeSpan> BattlePass::TimeLeft() const {
    const std::optional<DateTime> now = Now();
    if (!now) return std::nullopt;
    // Negative once the end has passed.
    return EndDate - *now;
}

// Takes the last tier of the list for the one that asks the most points. A pass without tiers is
// never complete.
bool BattlePass::IsComplete() const {
    return !Tiers.empty() && XP >= Tiers.back().XPRequired;
}

std::string BattlePass::SaveKey() const {
    if (!IsAutoRenew) return Id;
    // Each cycle has a key of its own: the id "spring" in cycle 3 gives "spring_cycle_3".
    return Id + std::string(CycleKeySeparator) + std::to_string(CycleNumber);
}

std::string BattlePass::DisplayName() const {
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    const BattlePassThemeData* visuals = nullptr;
    bool isRequestedTheme = false;
    if (manager && manager->TryGetThemeVisuals(this, visuals, isRequestedTheme) && !isRequestedTheme &&
        !visuals->defaultThemeName.empty()) {
        return visuals->defaultThemeName;
    }
    return ConfiguredDisplayName;
}

int BattlePass::LastUnlockedTier() const {
    int last = 0;
    bool any = false;
    for (const BattlePassTier& tier : Tiers) {
        if (!IsReached(tier)) continue;
        // The first reached tier is taken as it is and later ones by maximum, so the tiers need no
        // order by level.
        last = any ? std::max(last, tier.TierLevel) : tier.TierLevel;
        any = true;
    }
    return last;
}

int BattlePass::UnclaimedRewardsCount() const {
    int count = 0;
    for (const BattlePassTier& tier : Tiers) {
        if (!IsReached(tier)) continue;
        if (tier.FreeReward && !IsClaimed(tier.FreeReward.get())) ++count;
        // With three full tiers reached, one free reward claimed and no premium, the count is 2;
        // premium would add three more.
        if (IsPremium && tier.PremiumReward && !IsClaimed(tier.PremiumReward.get())) ++count;
    }
    return count;
}

BattlePassTier* BattlePass::FindTier(int tierLevel) {
    // The pointer leads into Tiers and holds only until that vector is changed.
    const auto found = std::ranges::find(Tiers, tierLevel, &BattlePassTier::TierLevel);
    return found == Tiers.end() ? nullptr : &*found;
}

void BattlePass::UpdateTiers() {
    // Walk by index: a listener may read the tiers while they are being opened.
    for (size_t i = 0; i < Tiers.size(); ++i) {
        BattlePassTier& tier = Tiers[i];
        if (!IsReached(tier)) continue;
        if (!tier.IsUnlockedFree) {
            // Set before the event, so that a listener that calls UpdateTiers again does not raise
            // it twice.
            tier.IsUnlockedFree = true;
            BattlePassAnalytics::TierUnlocked(*this, tier);
            if (tier.FreeReward) OnRewardUnlocked.Raise(*tier.FreeReward, false, this);
        }
        // Tested apart from the free side, so that a later purchase still opens the premium side
        // of tiers reached before it.
        if (IsPremium && !tier.IsUnlockedPremium) {
            tier.IsUnlockedPremium = true;
            if (tier.PremiumReward) OnRewardUnlocked.Raise(*tier.PremiumReward, true, this);
        }
    }
}

void BattlePass::AddXP(int amount) {
    if (!IsActive()) return;
    // The bank is worked out again from the whole surplus each time, so that it never drifts from the points.
    const int keys = std::max(1, KeysPerConversion);
    // Summed in 64 bits, since the points and the amount together may exceed an int.
    const int64_t surplus = std::max<int64_t>(0, int64_t{XP} + amount - LastTierXp());
    const int bankBefore = BankCoins;
    XP = static_cast<int>(
        std::clamp<int64_t>(int64_t{XP} + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    UpdateTiers();
    KeyProgress = static_cast<int>(std::min<int64_t>(surplus, std::numeric_limits<int>::max()));
    if (bankBefore < MaxBankCoins) {
        KeyProgress = static_cast<int>(surplus % keys);
        // With the last tier at 100 points, 5 coins for 10 keys and 125 points, the surplus of 25
        // gives 10 coins and leaves 5 keys.
        BankCoins = static_cast<int>(std::min<int64_t>(int64_t{CoinsPerConversion} * (surplus / keys), MaxBankCoins));
    }
    // A full bank holds its progress at one whole conversion, and only the call that changed the
    // coins reports it as filled.
    if (BankCoins >= MaxBankCoins) {
        if (BankCoins != bankBefore) BattlePassAnalytics::BonusBankFilled(*this);
        KeyProgress = keys;
    }
    OnXpChanged.Raise(XP);
}

void BattlePass::PurchasePremium() {
    if (!IsActive() || IsPremium) return;
    IsPremium = true;
    PlayerData::IsBattlepassPremiumActive.Set(true);
    // Must follow the flag, since premium sides open only while IsPremium is set.
    UpdateTiers();
    OnPremiumPurchased.Raise(this);
}

bool BattlePass::ClaimReward(int tierLevel, bool isPremium) {
    BattlePassTier* tier = FindTier(tierLevel);
    if (!tier || !IsActive()) return false;
    const std::shared_ptr<RewardData>& reward = tier->Reward(isPremium);
    if (!reward || reward->rewardId.empty() || ClaimedRewardIds.contains(reward->rewardId)) return false;
    if (isPremium ? !tier->IsUnlockedPremium || !IsPremium : !tier->IsUnlockedFree) return false;
    // Recorded before the events, so that a listener claiming the same reward again is refused.
    ClaimedRewardIds.insert(reward->rewardId);
    // Copied first: a listener may change the tiers.
    const RewardData claimed = *reward;
    if (claimed.isChest) {
        for (const RewardData& item : claimed.Contents()) OnRewardUnlocked.Raise(item, isPremium, this);
    } else {
        OnRewardUnlocked.Raise(claimed, isPremium, this);
    }
    return true;
}

void BattlePass::SetXp(int xp) {
    XP = xp;
    LastDisplayedXpOnButton = xp;
    LastDisplayedXpOnPass = xp;
}

}  // namespace vintral
