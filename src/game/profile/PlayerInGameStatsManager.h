#pragma once

#include <optional>

#include "game/foundation/Singleton.h"
#include "game/profile/records/PlayerInGameStats.h"

namespace vintral {

struct LeagueRewardEntry;

/// The player's lifetime figures, in static state: level results come through the level's hooks, the features'
/// results through their events. Every change is saved at once and announced, and the profile sends the public part
/// to the backend. The level's first-try state is read by the league and the collection when a level is won.
class PlayerInGameStatsManager final : public Singleton<PlayerInGameStatsManager> {
public:
    static inline Event<> OnStatsUpdated;
    static inline Event<> OnStatsInitialized;

    PlayerInGameStatsManager();

    // The level's hooks.
    static void OnLevelCompleted();
    static void OnLevelFailed();
    static void HandleAppExit();
    static void HandleAppReturn();

    /// The live record, or none before it is loaded.
    static PlayerInGameStats* GetStats();
    static bool IsCurrentLevelFirstTry();
    /// Whether the level just won was won at the first try.
    static bool LastLevelWasFirstTry() { return *_lastLevelWasFirstTry; }

    /// Copies the league's points and index, with their highs, when the league's record is loaded.
    static void SyncLeagueStatsToLeagueManager();

    static void PrintPlayerInGameStats();
    static void ResetPlayerInGameStats();

private:
    void OnAwakeEvent() override;
    void OnStart() override;
    void JoinPlaces();

    static void Load();
    static void Save();
    static PlayerInGameStats& Record();

    void SubscribeFeatureEvents();
    static void OnLeagueRewardApplied(const LeagueRewardEntry* rewardEntry, int tournamentId, int finalRank);
    static void OnLeagueSeasonReset();

    static inline Static<std::optional<PlayerInGameStats>> _stats;
    static inline Static<bool> _lastLevelWasFirstTry{false};
    static inline Static<bool> _hasExitSnapshot{false};
    static inline Static<bool> _exitSnapshotFirstTry{false};
    static inline Static<int> _exitSnapshotCurrentWinStreak{0};
};

}  // namespace vintral
