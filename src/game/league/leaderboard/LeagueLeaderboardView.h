#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/social/Leaderboard.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace vintral {

class LeagueLeaderboardScrollComponent;
class LeagueLeaderboardTabGroup;
class LeagueLeaderboardTopPlayersComponent;
class LeagueLockedUIView;

/// The League tab: the season's league-points board, global or of the player's country, with its three leaders,
/// every entry in a list that keeps the player's own row in sight, and the time until the board starts again. It
/// shows a spinner while it waits, a note while offline with nothing to show, and a locked page while the league is
/// not open to the player. Its data comes from LeagueLeaderboardManager; it never asks the backend itself.
class LeagueLeaderboardView final : public Component {
public:
    static Ref<LeagueLeaderboardView> Build(Node& parent);

    void Open();
    void Close();

    Ref<ui::Text> timerText;
    Ref<LeagueLeaderboardTabGroup> leagueLeaderboardTabGroup;
    Ref<ui::CanvasGroup> containerGroup;
    Ref<LeagueLeaderboardScrollComponent> leagueLeaderboardScrollComponent;
    Ref<LeagueLeaderboardTopPlayersComponent> leaderboardTopPlayersComponent;
    Ref<LeagueLockedUIView> lockedUIView;
    Ref<Node> noInternetObject;
    std::vector<Ref<ui::Button>> profileButtons;
    Ref<Node> loadingIndicator;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void TryFetchSelfSocialId();
    void RequestRefreshIfReady();
    void OnLeaderboardUpdated(std::shared_ptr<LeaderboardContainer> container);
    void OnLeaderboardError(std::string error);
    void OnLeagueLeaderboardTabChanged(bool showLocal);
    void RebuildFromLastContainer();
    void BuildEntries(const std::vector<BoardPlayer>& records, const std::optional<BoardPlayer>& selfPlayer);
    void HandleNoInternet();
    void UpdateTimerText();
    void SetTimerShown(bool shown);
    Routine Countdown();
    void OpenLoading();
    void CloseLoading();
    void OnTopRankClicked(int index);
    static bool ShowsLeague();

    std::shared_ptr<LeaderboardContainer> _lastContainer;
    std::string _selfSocialId;
    std::array<std::optional<BoardPlayer>, 3> _topBoardPlayers;
    bool _showLocal = false;
    bool _hasAnyRecords = false;
    int64_t _nextUnixSecondsUtc = 0;
    bool _timerActive = false;
    RoutineHandle _countdown;
    Tween _circleLoadingTween;
};

}  // namespace vintral
