#pragma once

#include <string>
#include <vector>

/// The collection's events. Each carries the player's standing in the active season; with none, nothing is sent.
namespace vintral::CollectionSystem::CollectionAnalyticsManager {

void TrackSeasonStarted();
void TrackSeasonEnded();
void TrackPackOpened(const std::string& packId, const std::vector<std::string>& drawnCardIds,
                     const std::string& source);
void TrackAlbumCompleted(int albumNumber);
void TrackCollectionCompleted(int completionRound);
void TrackStarChestOpened(int chestId);

}  // namespace vintral::CollectionSystem::CollectionAnalyticsManager
