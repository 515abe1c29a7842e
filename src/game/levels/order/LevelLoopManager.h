#pragma once

#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Static.h"

/// Decides which level file comes next: every id of the campaign funnel once, and then the replay loop for ever.
/// Throughout, `remoteLevelIds` is the funnel and `remoteLevelLoopIds` the loop.
namespace vintral::LevelLoopManager {

using Ids = std::vector<int>;
using PlayCounts = engine::OrderedMap<int, int>;

inline constexpr std::string_view PlayedLevelsKey = "PlayedRemoteLevelIds";
inline constexpr std::string_view RecentPlayedKey = "RecentPlayedLevelHistory";

/// Never served by the loop, and skipped by the campaign where they lie behind the player.
inline engine::Static<Ids> IgnoredLevelIds;
/// How many of the latest wins the loop avoids.
inline engine::Static<int> RecentPlayedWindow{100};
inline engine::Static<bool> IsInLoop{false};

/// Also tells the level manager how often this id has come round.
int GetLevelIdToLoad(int currentLevelIndex, int currentLevelLoopIndex, const Ids& remoteLevelIds,
                     const Ids& remoteLevelLoopIds);
/// The next ids as the player would meet them. It saves nothing.
Ids PreviewNextLevelIdsMatchingLoopLogic(int currentLevelLoopIndex, const Ids& remoteLevelIds,
                                         const Ids& remoteLevelLoopIds, int count);
/// A save from before the played set existed gets one from its level index.
void InitializePlayedIdsIfNeeded(int currentLevelIndex, const Ids& remoteLevelIds);

/// For a campaign level.
void OnLevelCompleted(int completedLevelId);
void SaveRecentPlayedOnLevelCompleted(int completedLevelId);
void IncrementLoopPlayCount(int levelId);
int GetLoopPlayCount(int levelId);

// The saved lists. Pieces that cannot be read are skipped.

Ids LoadPlayedRemoteLevelIds();
void SavePlayedRemoteLevelIds(const Ids& played);
/// Oldest first.
Ids LoadRecentPlayed();
void SaveRecentPlayed(Ids history);
PlayCounts LoadLoopPlayCounts();
void SaveLoopPlayCounts(const PlayCounts& counts);

// For developers who jump between levels.

void ClearPlayedLevelsAfter(int currentLevelIndex, int currentLevelLoopIndex, const Ids& remoteLevelIds,
                            const Ids& remoteLevelLoopIds);
void MarkLevelsBeforeAsCompleted(int currentLevelIndex, int currentLevelLoopIndex, const Ids& remoteLevelIds,
                                 const Ids& remoteLevelLoopIds);
void DebugPrintLoopPlayCounts();

}  // namespace vintral::LevelLoopManager
