/*
 * Drives the board page, from asking the manager for fresh data to showing it. A refresh shows the
 * loading indicator and ends in an update or an error event, and both of these hide it again. An
 * update is kept as the last container, from which the list and the podium are rebuilt, also when
 * the tab changes, without a new request. The reset timer runs as a routine beside this and stops
 * when the page is disabled. The player's own social id has to be fetched before a rebuild for
 * their row to be found.
 */
#include "game/league/leaderboard/LeagueLeaderboardView.h"

#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/league/LeagueLeaderboardManager.h"
#include "game/league/leaderboard/LeagueLeaderboardScrollComponent.h"
#include "game/league/leaderboard/LeagueLeaderboardTabGroup.h"
#include "game/league/leaderboard/LeagueLeaderboardTopPlayersComponent.h"
#include "game/league/leaderboard/LeagueLockedUIView.h"
#include "game/league/view/RewardChestView.h"
#include "game/profile/ProfilePopUps.h"

namespace vintral {

void LeagueLeaderboardView::OnCreate() {
    for (int index = 0; index < static_cast<int>(profileButtons.size()); ++index) {
        profileButtons[index]->onClick.Subscribe(this, [this, index] { OnTopRankClicked(index); });
    }
    leagueLeaderboardTabGroup->OnTabChanged.Subscribe(this, &LeagueLeaderboardView::OnLeagueLeaderboardTabChanged);
}

void LeagueLeaderboardView::OnDestroy() {
    // The tab group may be destroyed before this view, so it is checked first.
    if (leagueLeaderboardTabGroup) leagueLeaderboardTabGroup->OnTabChanged.Unsubscribe(this);
}

void LeagueLeaderboardView::OnEnable() {
    LeagueLeaderboardManager::OnLeaderboardInitialized.Subscribe(this, &LeagueLeaderboardView::RequestRefreshIfReady);
    LeagueLeaderboardManager::OnLeaderboardUpdated.Subscribe(this, &LeagueLeaderboardView::OnLeaderboardUpdated);
    LeagueLeaderboardManager::OnLeaderboardError.Subscribe(this, &LeagueLeaderboardView::OnLeaderboardError);
    LeagueLeaderboardManager::OnCameBackOnline.Subscribe(this, &LeagueLeaderboardView::RequestRefreshIfReady);
    TryFetchSelfSocialId();
    RequestRefreshIfReady();
}

void LeagueLeaderboardView::OnDisable() {
    LeagueLeaderboardManager::OnLeaderboardInitialized.Unsubscribe(this);
    LeagueLeaderboardManager::OnLeaderboardUpdated.Unsubscribe(this);
    LeagueLeaderboardManager::OnLeaderboardError.Unsubscribe(this);
    LeagueLeaderboardManager::OnCameBackOnline.Unsubscribe(this);
    // Lets the countdown loop end by its own condition as well as by the stop that follows.
    _timerActive = false;
    _countdown.Stop();
}

bool LeagueLeaderboardView::ShowsLeague() {
    const Ref<LeagueLeaderboardManager> manager = LeagueLeaderboardManager::Instance();
    return manager && manager->ShouldShowSystem();
}

void LeagueLeaderboardView::Open() {
    node.SetActive(true);
    if (ShowsLeague()) {
        // Raises the tab change even if Global was selected, which rebuilds the page from the last
        // container while the refresh below is on its way.
        leagueLeaderboardTabGroup->ResetToGlobal();
        TryFetchSelfSocialId();
        RequestRefreshIfReady();
    } else {
        lockedUIView->Open();
    }
}

void LeagueLeaderboardView::Close() {
    node.SetActive(false);
    if (!ShowsLeague()) lockedUIView->Close();
}

void LeagueLeaderboardView::TryFetchSelfSocialId() {
    const Ref<LeagueLeaderboardManager> manager = LeagueLeaderboardManager::Instance();
    // Before the client is ready there is no own entry to ask for.
    if (!manager || !manager->IsInitialized) return;
    // Without an own entry the id found earlier is kept.
    if (const std::optional<BoardPlayer> self = manager->GetSelfBoardPlayer()) _selfSocialId = self->socialId;
}

void LeagueLeaderboardView::RequestRefreshIfReady() {
    const Ref<LeagueLeaderboardManager> manager = LeagueLeaderboardManager::Instance();
    if (!manager || !manager->IsInitialized) return;
    // The score is synced before the refresh is asked for, so that the request follows the
    // player's current points.
    manager->SyncLeaderboardScoreToLeaguePoints();
    // Opened before the request, so that an answer raised during the call still finds the
    // indicator to close.
    OpenLoading();
    manager->RefreshLeaderboard();
}

void LeagueLeaderboardView::OnLeaderboardUpdated(std::shared_ptr<LeaderboardContainer> container) {
    _lastContainer = std::move(container);
    _nextUnixSecondsUtc = _lastContainer && _lastContainer->global ? _lastContainer->global->next : 0;
    _timerActive = _nextUnixSecondsUtc >= 1 && timerText;
    // Has to run before the check below: it clears _timerActive if the reset time has already
    // passed, and then no countdown starts.
    UpdateTimerText();
    if (_timerActive) {
        // Each update starts its own countdown, so the previous one is stopped to keep a single
        // one running.
        _countdown.Stop();
        _countdown = StartRoutine(Countdown());
    }
    RebuildFromLastContainer();
    CloseLoading();
    // Comes after the rebuild because it reads whether there are any records, and after the timer
    // because it may hide it.
    HandleNoInternet();
}

void LeagueLeaderboardView::OnLeaderboardError(std::string) {
    // The rows of the last update stay as they are; only the loading ends.
    CloseLoading();
    HandleNoInternet();
}

void LeagueLeaderboardView::OnLeagueLeaderboardTabChanged(bool showLocal) {
    _showLocal = showLocal;
    RebuildFromLastContainer();
    HandleNoInternet();
}

void LeagueLeaderboardView::RebuildFromLastContainer() {
    // Clears the podium and the top players kept for taps, while the list keeps its rows and hides
    // its strips and buttons.
    if (!_lastContainer) return BuildEntries({}, std::nullopt);
    const std::shared_ptr<LeaderboardRecords> board =
        _showLocal && _lastContainer->local ? _lastContainer->local : _lastContainer->global;
    std::vector<BoardPlayer> kept;
    if (board) {
        for (const std::shared_ptr<BoardPlayer>& entry : board->GetRecords()) {
            // Entries with a negative score are dropped before ranks are given, so the ranks count
            // only the rows that are kept.
            if (entry && entry->score >= 0) kept.push_back(*entry);
        }
    }
    const Ref<LeagueLeaderboardManager> manager = LeagueLeaderboardManager::Instance();
    BuildEntries(kept, manager && manager->IsInitialized ? manager->GetSelfBoardPlayer() : std::nullopt);
}

void LeagueLeaderboardView::BuildEntries(const std::vector<BoardPlayer>& records,
                                         const std::optional<BoardPlayer>& selfPlayer) {
    leagueLeaderboardScrollComponent->Build(_selfSocialId, records, selfPlayer);
    leaderboardTopPlayersComponent->Build(_selfSocialId, records);
    for (size_t index = 0; index < _topBoardPlayers.size(); ++index) {
        // Places without a record are emptied, so a tap on them can't open a player from an
        // earlier board.
        _topBoardPlayers[index] = index < records.size() ? std::optional(records[index]) : std::nullopt;
    }
    _hasAnyRecords = !records.empty();
}

void LeagueLeaderboardView::HandleNoInternet() {
    // Records already loaded stay on show offline; the notice replaces the page only when there
    // are none and the connection is gone too.
    const bool available = _hasAnyRecords || LeagueLeaderboardManager::IsOnline();
    noInternetObject->SetActive(!available);
    containerGroup->alpha = available ? 1 : 0;
    containerGroup->blocksInput = available;
    containerGroup->interactable = available;
    if (!available) SetTimerShown(false);
}

void LeagueLeaderboardView::SetTimerShown(bool shown) {
    // The text hides with the tag that it is written on.
    if (timerText) timerText->node.Parent()->SetActive(shown);
}

void LeagueLeaderboardView::UpdateTimerText() {
    if (!timerText) return;
    if (_nextUnixSecondsUtc < 1) return SetTimerShown(false);
    // The reset time is in seconds and the conversion takes milliseconds: 1700000000 becomes
    // 1700000000000.
    const std::optional<DateTime> reset = DateTime::FromUnixMilliseconds(_nextUnixSecondsUtc * 1000);
    // A time that can't be converted counts as nothing remaining, and so shows as 0s.
    const TimeSpan remaining = reset ? *reset - DateTime::UtcNow() : TimeSpan();
    SetTimerShown(true);
    if (remaining.TotalSeconds() <= 0) {
        timerText->SetText("0s");
        // Ends the countdown loop at its next check, with 0s left on show.
        _timerActive = false;
        return;
    }
    timerText->SetText(TimeDisplayFormatter::FormatRemaining(remaining));
}

Routine LeagueLeaderboardView::Countdown() {
    while (_timerActive) {
        // The wait comes first because the text was written just before the routine started.
        co_await Seconds(1);
        UpdateTimerText();
    }
}

void LeagueLeaderboardView::OpenLoading() {
    // Hidden while loading; the next UpdateTimerText with a reset time shows it again.
    SetTimerShown(false);
    node.SetActive(true);
    _circleLoadingTween.Kill();
    // A killed turn leaves the indicator at some angle, so it is set back to zero before the new
    // one starts.
    loadingIndicator->SetLocalEuler({});
    loadingIndicator->SetActive(true);
    _circleLoadingTween =
        tween::LocalRotate(loadingIndicator, {0, 0, 360}, 4, Turn::Beyond360).Eased(Ease::Linear).Loops(Forever);
}

void LeagueLeaderboardView::CloseLoading() {
    _circleLoadingTween.Kill();
    loadingIndicator->SetActive(false);
}

void LeagueLeaderboardView::OnTopRankClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_topBoardPlayers.size())) return;
    const std::optional<BoardPlayer>& entry = _topBoardPlayers[index];
    // An empty place on the podium, or a player without a social id, has no profile to open.
    if (!entry || entry->socialId.empty()) return;
    RewardChestView::CloseAll();
    const Ref<ProfilePopUps> popups = ProfilePopUps::Instance();
    if (!popups) return;
    // The page shows the points of the player's own profile, not the board's score.
    if (!_selfSocialId.empty() && entry->socialId == _selfSocialId) {
        popups->OpenOwnProfilePage(false);
    } else {
        popups->OpenOtherPlayerProfilePage(*entry, false);
    }
}

}  // namespace vintral
