/*
 * Declares free functions that take the pass by const reference, so a call cannot change it
 * through that argument; `BonusBankClaimed`, for one, is called by `PayBonusBank` once the coins
 * have been granted.
 */
#pragma once

#include <string>

namespace vintral {

class BattlePass;
struct BattlePassTier;

/// The season pass's seven analytics events.
namespace BattlePassAnalytics {

void RewardClaimed(const BattlePass& bp, const BattlePassTier& tier, bool isPremium);
void TierUnlocked(const BattlePass& bp, const BattlePassTier& tier);
void PassActivated(const BattlePass& bp);
void BonusBankFilled(const BattlePass& bp);
void PremiumActivated(const BattlePass& bp, const std::string& source);
void PassEnded(const BattlePass& bp);
void BonusBankClaimed(const BattlePass& bp);

}  // namespace BattlePassAnalytics

}  // namespace vintral
