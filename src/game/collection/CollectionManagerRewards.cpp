/*
 * Pays out album, round and early-completion rewards, moves the player into the next round and
 * keeps the badge list in step. Finishing a round grants everything under the old round number
 * first and only then resets cards, pool and history. Collected badges stay in the player data
 * across rounds and are registered again from there. CompleteRound does not save; its caller does.
 */
#include "engine/core/Saturating.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionRewardApplier.h"
#include "game/collection/draw/CollectionPoolManager.h"
#include "game/collection/records/RecordLists.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/menus/catalogues/BadgeManager.h"

namespace vintral::CollectionSystem {

using CollectionRewardApplier::ApplyRewards;

void CollectionManager::GrantAlbumReward(int albumNumber) {
    if (const AlbumReward* prize = _activeSeason ? _activeSeason->rewards.OfAlbum(albumNumber) : nullptr) {
        ApplyRewards(prize->rewards, fmt::format("collection_album_{}", albumNumber));
    }
}

void CollectionManager::CompleteRound(PackOpenResult& result, bool autoEquipBadge) {
    const int round = _playerData.currentCompletionRound;
    // The advance comes last, since the grants are for the round just finished.
    result.newlyGrantedBadgeId = GrantCompletionReward(round, autoEquipBadge);
    result.earlyCompleteGranted = TryGrantEarlyCompleteReward(round);
    ++_playerData.lifetimeCompletionCount;
    AdvanceCompletionRound();
}

std::string CollectionManager::GrantCompletionReward(int round, bool autoEquipBadge) {
    const CompletionRewards* prize = _activeSeason ? _activeSeason->rewards.OfRound(round) : nullptr;
    // A round without reward lines ends here, before its badge is considered.
    if (!prize || prize->rewards.empty()) return {};
    ApplyRewards(prize->rewards, fmt::format("collection_completion_{}", round));
    return GrantBadge(prize->badgeId, autoEquipBadge);
}

std::optional<TimeSpan> CollectionManager::EarlyCompleteTimeLeft(int round) const {
    // Only the first round, number 0, can earn the early reward.
    if (round != 0 || !_activeSeason) return std::nullopt;
    const std::optional<EarlyCompleteReward>& prize = _activeSeason->rewards.earlyComplete;
    if (!prize || prize->rewards.empty()) return std::nullopt;
    const TimeSpan elapsed = GetCurrentUtc() - _activeWindow.start;
    const TimeSpan threshold = TimeSpan::FromSeconds(prize->thresholdSeconds);
    // Both ends count: with a threshold of 3600 seconds, 3000 elapsed leaves 600, and exactly 3600
    // leaves zero but still qualifies. A clock before the window's start does not.
    if (elapsed < TimeSpan() || elapsed > threshold) return std::nullopt;
    return threshold - elapsed;
}

bool CollectionManager::TryGrantEarlyCompleteReward(int round) {
    if (!EarlyCompleteTimeLeft(round)) return false;
    // The optional can be dereferenced here because a time left is returned only when the prize
    // exists.
    ApplyRewards(_activeSeason->rewards.earlyComplete->rewards, "collection_early_complete");
    return true;
}

void CollectionManager::AdvanceCompletionRound() {
    _playerData.currentCompletionRound = engine::SaturatingAdd(_playerData.currentCompletionRound, 1);
    _playerData.ownedCards.clear();
    // Duplicates that backed the current stars were just cleared, so the stars move to the balance
    // that is spent without giving up cards. With 40 kept and 25 current, 65 are kept and 0 are
    // current.
    _playerData.previousRoundStarCount =
        engine::SaturatingAdd(_playerData.previousRoundStarCount, std::exchange(_playerData.starCount, 0));
    _playerData.packHistory.clear();
    _playerData.pool.clear();
    if (_activeSeason) {
        // The pool is built with the round already raised, so it belongs to the new round.
        _playerData.pool = CollectionPoolManager::BuildPool(_activeSeason->cards, _playerData.currentCompletionRound);
    }
}

bool CollectionManager::HasCollectedBadge(std::string_view badgeId) const {
    return FindBy(_playerData.collectedBadges, &CollectedBadgeEntry::badgeId, badgeId);
}

Sprite CollectionManager::GetBadgeSprite(std::string_view badgeId) const {
    const Ref<BadgeManager> badges = BadgeManager::Instance();
    return badges ? badges->GetBadgeSprite(std::string(badgeId)) : Sprite();
}

std::string CollectionManager::GetCollectionNameForBadge(std::string_view badgeId) const {
    if (badgeId.empty()) return {};
    // All configured seasons are searched, since a badge may come from one that is no longer
    // active. The first match gives the name.
    for (const SeasonDefinition& season : _remoteConfig.seasons) {
        if (FindBy(season.rewards.completionRewards, &CompletionRewards::badgeId, badgeId)) {
            return ResolveCollectionName(&season, themeRegistry.Find(season.themeId));
        }
    }
    return {};
}

std::string CollectionManager::GrantBadge(const std::string& badgeId, bool autoEquip) {
    // An empty result means that nothing new was granted, so granting a held badge again changes
    // nothing.
    if (badgeId.empty() || HasCollectedBadge(badgeId)) return {};
    _playerData.collectedBadges.push_back({badgeId});
    if (const Ref<BadgeManager> badges = BadgeManager::Instance()) badges->UpdateEntry(badgeId, true);
    if (autoEquip) ProfileBadgeNotices.Run(badgeId);
    return badgeId;
}

void CollectionManager::RegisterBadges() {
    const Ref<BadgeManager> badges = BadgeManager::Instance();
    if (badges) {
        // Starting from an empty register drops the unearned badges of a season that is no longer
        // active.
        badges->UnregisterAll();
        for (const CollectedBadgeEntry& badge : _playerData.collectedBadges) badges->RegisterEntry(badge.badgeId, true);
    }
    for (int round = 0; _activeSeason && round < Count(_activeSeason->rewards.completionRewards); ++round) {
        const std::string& badgeId = _activeSeason->rewards.completionRewards[round].badgeId;
        if (badgeId.empty() || HasCollectedBadge(badgeId)) continue;
        // Registered as not collected first, so the grant below has an entry to update.
        if (badges) badges->RegisterEntry(badgeId, false);
        // The operator gave a badge to a round that this player had finished already.
        if (round < _playerData.currentCompletionRound) GrantBadge(badgeId, true);
    }
    const std::string worn = PlayerData::ProfileBadgeId.Get();
    // Checked after the grants above, so a badge given just now counts as held.
    if (!worn.empty() && !HasCollectedBadge(worn)) ProfileBadgeNotices.Run("");
}

}  // namespace vintral::CollectionSystem
