/*
 * Turns configuration records into runtime passes. A renewing pass is first reduced to a dated
 * record for one cycle, then takes the same path as a dated pass through CreateFromConfig: dates
 * and theme are parsed, bank values get defaults, tiers are built with undeliverable rewards
 * turned into coins, and claim ids are checked last. Nothing is kept between calls, but rewards
 * are changed in place and stay shared with the configuration.
 */
#include "game/pass/config/BattlePassFactory.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "game/collection/CollectionManager.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/time/ServerTimeProvider.h"

namespace vintral::BattlePassFactory {
namespace {

/// Both conversions walk a chest's contents before the reward itself.
template <class Convert>
void Walk(RewardData* reward, Convert convert) {
    // A tier may have no reward on one side; the walk ends here, so callers pass pointers
    // unchecked.
    if (!reward) return;
    if (reward->chestContents) {
        for (RewardData& item : *reward->chestContents) Walk(&item, convert);
    }
    convert(*reward);
}

// Leaves rewardId as it was, so the conversion does not change what a claim is recorded under. A
// pack with a coinEquivalent of 250 becomes 250 coins.
void BecomeCoins(RewardData& reward) {
    reward.rewardType = RewardType::Coin;
    reward.quantity = reward.coinEquivalent;
    reward.quantityFormat = "{0}";
    reward.iconId = "coin";
    reward.isCoinFallback = true;
    reward.isChest = false;
}

std::vector<BattlePassTier> BuildTiers(const std::vector<TierConfig>& tiers) {
    std::vector<BattlePassTier> built;
    built.reserve(tiers.size());
    for (const TierConfig& config : tiers) {
        // These steps rewrite the configuration's own reward objects, which the new tier then
        // shares, so a second pass built from the same configuration finds them already converted.
        NormalizeUnknownRewardToCoin(config.freeReward.get());
        NormalizeUnknownRewardToCoin(config.premiumReward.get());
        NormalizeCollectionPackToCoin(config.freeReward.get());
        NormalizeCollectionPackToCoin(config.premiumReward.get());
        built.push_back({.TierLevel = config.tierLevel,
                         .XPRequired = config.xpRequired,
                         .FreeReward = config.freeReward,
                         .PremiumReward = config.premiumReward});
    }
    return built;
}

}  // namespace

DateTime ParseDate(const std::string& text) {
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    if (!parsed) throw BadDate("battle_pass_data: the date '" + text + "' does not parse");
    return parsed->Kind() == DateKind::Utc ? *parsed : parsed->WithKind(DateKind::Utc);
}

DateTime ParseAnchorDate(const AutoPassConfig& cfg) {
    return ParseDate(cfg.startDate);
}

// The result is at least 1, which GetCycleNumberAt relies on when it divides by it.
int GetWindowDays(const AutoPassConfig& cfg) {
    return cfg.activeWindowDays < 1 ? DefaultAutoPassWindowDays : cfg.activeWindowDays;
}

int GetCycleNumberAt(const AutoPassConfig& cfg, DateTime now) {
    const DateTime anchor = ParseAnchorDate(cfg);
    if (now <= anchor) return 0;
    if (cfg.renewMonthly) {
        int months = (now.Year() - anchor.Year()) * 12 + now.Month() - anchor.Month();
        // The calendar difference counts a month that may not be complete yet. From an anchor of
        // 15 January to 10 March it is 2, but 15 March is still ahead, so the cycle is 1.
        if (anchor.AddMonths(months) > now) --months;
        return std::max(0, months);
    }
    const double windows = (now - anchor).TotalDays() / GetWindowDays(cfg);
    // The cast drops the started window: 16 days with a window of 7 give 2.28, so cycle 2. The cap
    // comes first because casting a double beyond the int range is undefined.
    return static_cast<int>(std::min<double>(windows, std::numeric_limits<int>::max()));
}

int GetCurrentCycleNumber(const AutoPassConfig& cfg) {
    return GetCycleNumberAt(cfg, ServerTimeProvider::UtcNowOrDevice());
}

// Cycle number 0 covers both the time before the anchor and the first cycle; this check tells them
// apart.
bool HasAutoPassStartDateReached(const AutoPassConfig& cfg) {
    return ServerTimeProvider::UtcNowOrDevice() >= ParseAnchorDate(cfg);
}

// Both ends derive from the anchor, so each cycle ends exactly where the next begins. With a
// window of 7 days, cycle 2 runs from day 14 to day 21 after the anchor. The product is taken in
// double so that a large cycle number cannot overflow an int.
BattlePassPtr CreateAutoPassCycle(const AutoPassConfig& cfg, int cycleNumber) {
    const DateTime anchor = ParseAnchorDate(cfg);
    DateTime start;
    DateTime end;
    if (cfg.renewMonthly) {
        start = anchor.AddMonths(cycleNumber);
        end = anchor.AddMonths(cycleNumber + 1);
    } else {
        start = anchor.AddDays(double(cycleNumber) * GetWindowDays(cfg));
        end = start.AddDays(GetWindowDays(cfg));
    }
    const PassConfig cycle{.passId = cfg.passId,
                           .passNo = cfg.passNo,
                           .displayName = cfg.displayName,
                           .theme = cfg.theme,
                           .startDate = start.ToIsoRoundTrip(),
                           .endDate = end.ToIsoRoundTrip(),
                           .premiumProductId = cfg.premiumProductId,
                           .bonusKeysPerConversion = cfg.bonusKeysPerConversion,
                           .bonusCoinsPerConversion = cfg.bonusCoinsPerConversion,
                           .maxBonusBankCoins = cfg.maxBonusBankCoins,
                           .tiers = cfg.tiers};
    BattlePassPtr pass = CreateFromConfig(cycle);
    pass->CycleNumber = cycleNumber;
    pass->IsAutoRenew = true;
    return pass;
}

BattlePassPtr CreateFromConfig(const PassConfig& cfg) {
    auto pass = std::make_shared<BattlePass>();
    pass->Id = cfg.passId;
    pass->Number = cfg.passNo;
    pass->ConfiguredDisplayName = cfg.displayName;
    pass->Theme = ParseTheme(cfg.theme);
    pass->StartDate = ParseDate(cfg.startDate);
    pass->EndDate = ParseDate(cfg.endDate);
    pass->ProductId = cfg.premiumProductId;
    // Numbers absent from a record stay 0, so zero and negative values both select the default,
    // here and for the two bank values below.
    pass->KeysPerConversion =
        cfg.bonusKeysPerConversion > 0 ? cfg.bonusKeysPerConversion : DefaultBonusKeysPerConversion;
    pass->CoinsPerConversion =
        cfg.bonusCoinsPerConversion > 0 ? cfg.bonusCoinsPerConversion : DefaultBonusCoinsPerConversion;
    pass->MaxBankCoins = cfg.maxBonusBankCoins >= 1 ? cfg.maxBonusBankCoins : DefaultMaxBonusBankCoins;
    pass->Tiers = BuildTiers(cfg.tiers);
    EnsureClaimIds(*pass);
    return pass;
}

BattlePassTheme ParseTheme(const std::string& text) {
    // A number is refused even where it equals an enum value, so themes are matched by name only.
    if (text.empty() || engine::ParseInt(text)) return BattlePassTheme::Default;
    // This needs the theme values to run without gaps from 0 to MothersDay; a theme added after
    // that one would not be found until the bound moves.
    for (int value = 0; value <= static_cast<int>(BattlePassTheme::MothersDay); ++value) {
        const auto theme = static_cast<BattlePassTheme>(value);
        if (engine::EqualsIgnoreCase(engine::EnumName(theme), text)) return theme;
    }
    return BattlePassTheme::Default;
}

void NormalizeUnknownRewardToCoin(RewardData* reward) {
    Walk(reward, [](RewardData& item) {
        if (IsDefined(item.rewardType) || !IsCoinFallbackEnabled()) return;
        // Without a coin value of at least 1 the reward keeps its type, rather than becoming a
        // grant of zero coins.
        if (item.coinEquivalent >= 1) BecomeCoins(item);
    });
}

void NormalizeCollectionPackToCoin(RewardData* reward) {
    Walk(reward, [](RewardData& item) {
        if (!IsCollectionPackReward(item.rewardType) || IsCollectionSystemAvailable()) return;
        if (item.coinEquivalent >= 1) BecomeCoins(item);
    });
}

bool IsCollectionPackReward(RewardType type) {
    // The range test holds only while the six pack types stay consecutive in the enum.
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(RewardType::CollectionPack1) &&
           value <= static_cast<int>(RewardType::CollectionPack6);
}

bool IsCollectionSystemAvailable() {
    const Ref<CollectionSystem::CollectionManager> collection = CollectionSystem::CollectionManager::Instance();
    // A missing manager counts as unavailable, so packs built then become coins.
    return collection && collection->IsUnlockedAndEnabled();
}

// The bank fields are left at 0, which CreateFromConfig replaces with its defaults.
BattlePassPtr CreateFromSO(const std::string& passId, int passNo, const std::string& displayName, DateTime startDate,
                           DateTime endDate, const std::string& premiumProductId, const std::vector<TierConfig>& tiers,
                           BattlePassTheme theme) {
    return CreateFromConfig({.passId = passId,
                             .passNo = passNo,
                             .displayName = displayName,
                             .theme = engine::EnumName(theme),
                             .startDate = startDate.ToIsoRoundTrip(),
                             .endDate = endDate.ToIsoRoundTrip(),
                             .premiumProductId = premiumProductId,
                             .tiers = tiers});
}

// One set spans both sides of all tiers, so ids must be unique within a pass but are not compared
// between passes. Items inside a chest are not visited.
void EnsureClaimIds(BattlePass& pass) {
    std::set<std::string> seen;
    for (const BattlePassTier& tier : pass.Tiers) {
        AssignClaimId(pass.Id, tier, tier.FreeReward.get(), false, seen);
        AssignClaimId(pass.Id, tier, tier.PremiumReward.get(), true, seen);
    }
}

void AssignClaimId(const std::string& passId, const BattlePassTier& tier, RewardData* reward, bool isPremium,
                   std::set<std::string>& seen) {
    if (!reward) return;
    const char* side = isPremium ? "premium" : "free";
    if (reward->rewardId.empty()) {
        // Pass "spring", tier 3, premium side gives "spring_t3_prem". The id depends only on these
        // values, so it comes out the same on every load.
        reward->rewardId = fmt::format("{0}_t{1}_{2}", passId, tier.TierLevel, isPremium ? "prem" : "free");
        Log::Warning(fmt::format("[BattlePass] Empty rewardId on pass '{0}' tier {1} ", passId, tier.TierLevel) + side +
                     " reward; assigned fallback '" + reward->rewardId +
                     "'. Set a unique rewardId in battle_pass_data.");
    }
    // Fallback ids enter the set too, so two tiers sharing a level are reported. A duplicate is
    // only logged; both rewards keep the id.
    if (!seen.insert(reward->rewardId).second) {
        Log::Error(fmt::format("[BattlePass] Duplicate rewardId '{0}' on pass '{1}' tier {2} ", reward->rewardId,
                               passId, tier.TierLevel) +
                   side +
                   " reward. Claiming one marks the other claimed — give every reward a unique rewardId in "
                   "battle_pass_data.");
    }
}

}  // namespace vintral::BattlePassFactory
