#pragma once

#include <set>
#include <string>

#include "game/pass/config/RemoteBattlePassConfig.h"
#include "game/pass/model/BattlePass.h"

namespace vintral {

/// Turns the configuration's records into passes: the cycles of a renewing pass, the defaults of the bonus bank, the
/// rewards that cannot be delivered turned into coins, and a claim id for every reward.
namespace BattlePassFactory {

inline constexpr int DefaultAutoPassWindowDays = 7;
inline constexpr int DefaultBonusKeysPerConversion = 20;
inline constexpr int DefaultBonusCoinsPerConversion = 100;
inline constexpr int DefaultMaxBonusBankCoins = 5000;

/// Thrown for a date that does not parse: it ends the load.
struct BadDate : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// ISO 8601; with a zone or an offset the value is turned into UTC, without one it is taken as UTC.
engine::DateTime ParseDate(const std::string& text);
engine::DateTime ParseAnchorDate(const AutoPassConfig& cfg);
int GetWindowDays(const AutoPassConfig& cfg);
/// The cycle that now falls in; 0 up to the anchor.
int GetCurrentCycleNumber(const AutoPassConfig& cfg);
int GetCycleNumberAt(const AutoPassConfig& cfg, engine::DateTime now);
bool HasAutoPassStartDateReached(const AutoPassConfig& cfg);
BattlePassPtr CreateAutoPassCycle(const AutoPassConfig& cfg, int cycleNumber);
BattlePassPtr CreateFromConfig(const PassConfig& cfg);
BattlePassTheme ParseTheme(const std::string& text);
void NormalizeUnknownRewardToCoin(RewardData* reward);
void NormalizeCollectionPackToCoin(RewardData* reward);
bool IsCollectionPackReward(RewardType type);
bool IsCollectionSystemAvailable();
void EnsureClaimIds(BattlePass& pass);
/// A dated pass from values given one by one, with the bank's defaults.
BattlePassPtr CreateFromSO(const std::string& passId, int passNo, const std::string& displayName,
                           engine::DateTime startDate, engine::DateTime endDate, const std::string& premiumProductId,
                           const std::vector<TierConfig>& tiers, BattlePassTheme theme);
void AssignClaimId(const std::string& passId, const BattlePassTier& tier, RewardData* reward, bool isPremium,
                   std::set<std::string>& seen);

}  // namespace BattlePassFactory

}  // namespace vintral
