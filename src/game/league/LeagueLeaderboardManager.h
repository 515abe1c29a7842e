#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/foundation/Singleton.h"
#include "game/league/records/LeagueRemoteConfig.h"
#include "game/social/Leaderboard.h"

namespace vintral {

/// Keeps the player's entry on the season's league-points board equal to the league points, and serves that board
/// to the League tab. The backend score only ever moves by increments: to bring it to the points the difference is
/// posted. It follows the league manager's events, the return of focus and the screen, and outlives the scenes.
class LeagueLeaderboardManager final : public Singleton<LeagueLeaderboardManager> {
public:
    using OnText = std::function<void(const std::string&)>;
    using OnRecords = std::function<void(const BoardList&)>;

    static inline Event<> OnLeaderboardInitialized;
    static inline Event<std::shared_ptr<LeaderboardContainer>> OnLeaderboardUpdated;
    static inline Event<std::string> OnLeaderboardError;
    static inline Event<> OnCameBackOnline;

    LeagueLeaderboardManager();

    bool IsInitialized = false;
    bool IsEnabled = false;
    int UnlockLevel = 0;

    void Initialize();
    /// Posts the points minus the own board score.
    void SyncLeaderboardScoreToLeaguePoints();
    /// Posts a gain of points; nothing for none. The caller looks at a pending season reset.
    void AddLeaguePointsToLeaderboard(int lpDelta);
    /// The initial entry, score 0.
    void PushLeaderboardEntry();
    void RefreshLeaderboard();
    void GetGlobalLeaderboard(OnRecords onResponse, OnText onError);
    void GetLocalLeaderboard(OnRecords onResponse, OnText onError);
    /// A copy of the own entry, or nothing before the client is ready.
    std::optional<BoardPlayer> GetSelfBoardPlayer();
    bool ShouldShowSystem() const { return IsUnlockedAndEnabled(); }
    bool IsUnlockedAndEnabled() const;

    static int CurrentLeagueIndex();
    static bool IsOnline();

    void Debug_RefreshLeaderboard();
    void Debug_PrintSelfBoardPlayer();
    void Debug_AddScoreToLeaderboard();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;

    void LoadRemoteConfig();
    void OnOnlineStatusChanged(bool isOnline);
    void OnResetSeason();
    void GetBoard(LeaderboardType type, OnRecords onResponse, OnText onError);
    /// Logs the failure with its operation's text and raises it.
    static void ReportError(const std::string& prefix, const std::string& message);

    std::unique_ptr<Leaderboard> _leaderboard;
    LeagueRemoteConfig _remoteConfig;
    bool _initInProgress = false;
    /// Watched by the client's callbacks, which skip their work once the manager is gone.
    std::shared_ptr<int> _life = std::make_shared<int>();
};

}  // namespace vintral
