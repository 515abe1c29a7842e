#pragma once

#include <optional>

#include "engine/core/Saturating.h"
#include "engine/json/Record.h"

namespace vintral::CollectionSystem {

struct CardCountEntry {
    std::string cardId;
    /// In a pool, the copies left to draw; else the copies held, the first included.
    int count = 0;
    /// Until the player has seen the card's album.
    bool isNew = false;

    JSON_MEMBERS(cardId, count, isNew)
};

struct PackHistoryEntry {
    std::string packId;
    int consecutiveOpeningsWithoutNew = 0;

    JSON_MEMBERS(packId, consecutiveOpeningsWithoutNew)
};

struct PackCountEntry {
    std::string packId;
    int count = 0;
    /// Where each pack came from, oldest first.
    std::vector<std::string> sources;

    JSON_MEMBERS(packId, count, sources)
};

struct CollectedBadgeEntry {
    std::string badgeId;

    JSON_MEMBERS(badgeId)
};

/// A season that has ended and waits for its popup.
struct EndedSeasonInfo {
    std::string collectionName;
    std::string themeId;

    JSON_MEMBERS(collectionName, themeId)
};

/// The player's saved progress in the collection.
struct CollectionPlayerData {
    static constexpr int NoSeason = -1;

    static CollectionPlayerData Default() { return {}; }
    static std::string JsonDefault();

    int currentSeasonId = NoSeason;
    /// Tells one window of a season from another.
    std::optional<std::string> currentScheduledSeasonKey;
    int64_t activeWindowStartTicks = 0;
    int64_t activeWindowEndTicks = 0;
    int currentCompletionRound = 0;
    int lifetimeCompletionCount = 0;
    std::vector<CardCountEntry> pool;
    std::vector<CardCountEntry> ownedCards;
    /// What the spare copies of this round are worth.
    int starCount = 0;
    int previousRoundStarCount = 0;
    std::vector<PackHistoryEntry> packHistory;
    /// Unopened packs. They outlive seasons, as the badges do.
    std::vector<PackCountEntry> packInventory;
    std::vector<CollectedBadgeEntry> collectedBadges;
    bool hasSeenUnlockFlow = false;
    bool hasPendingRoundCompletion = false;
    bool hasPendingSeasonStart = false;
    std::optional<EndedSeasonInfo> endedSeasonInfo;
    bool hasSeenSpecialAlbumFlow = false;

    JSON_MEMBERS(currentSeasonId, currentScheduledSeasonKey, activeWindowStartTicks, activeWindowEndTicks,
                 currentCompletionRound, lifetimeCompletionCount, pool, ownedCards, starCount, previousRoundStarCount,
                 packHistory, packInventory, collectedBadges, hasSeenUnlockFlow, hasPendingRoundCompletion,
                 hasPendingSeasonStart, endedSeasonInfo, hasSeenSpecialAlbumFlow)

    int SpendableStars() const { return engine::SaturatingAdd(starCount, previousRoundStarCount); }
};

}  // namespace vintral::CollectionSystem
