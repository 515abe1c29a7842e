// The league's start-up, its queries and record, and the hand-over to the screens.

#include "game/league/LeagueManager.h"

#include <algorithm>

#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/AppVersionUtils.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/league/LeagueLeaderboardManager.h"
#include "game/league/records/LeagueVisualConfig.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/social/SocialManager.h"
#include "game/social/tournament/Tournament.h"
#include "game/social/tournament/TournamentManager.h"
#include "services/device/AppInfo.h"

namespace vintral {

LeagueManager::LeagueManager() {
    DontDestroyLoad = true;
}

// Destroying `_life` with the other members expires the weak pointers that late callbacks test
// before they touch the manager.
LeagueManager::~LeagueManager() = default;

void LeagueManager::OnAwakeEvent() {
    JoinPlaces();
}

// Unsubscribing first keeps a single subscription however often the object is enabled; otherwise
// one data reset would reload the record several times.
void LeagueManager::OnEnable() {
    PlayerData::OnPlayerDataReset.Unsubscribe(this, &LeagueManager::OnPlayerDataReset);
    PlayerData::OnPlayerDataReset.Subscribe(this, &LeagueManager::OnPlayerDataReset);
}

void LeagueManager::OnStart() {
    Initialize();
}

// Leaves every event that the start-up may have subscribed to, whichever stage it reached. The
// static events outlive this object and would otherwise call into it after its end.
void LeagueManager::OnDestroy() {
    PlayerData::OnPlayerDataReset.Unsubscribe(this, &LeagueManager::OnPlayerDataReset);
    TournamentManager::OnTournamentsUpdated().Unsubscribe(this, &LeagueManager::OnTournamentsUpdated);
    SocialManager::OnSocialInitialized.Unsubscribe(this, &LeagueManager::OnSocialReady);
    SocialManager::OnSocialInitializationFailed.Unsubscribe(this, &LeagueManager::OnSocialFailed);
}

// Start-up.

void LeagueManager::Initialize() {
    // The latch is set before any work and is not cleared on the early returns below, so a
    // disabled league or an absent social manager is not tried again by a second call.
    if (_startRequested) return;
    _startRequested = true;
    LoadRemoteConfig();
    if (!IsEnabled) {
        Log::Info("[LeagueManager] Disabled via remote config.");
        return;
    }
    // Comes after the configuration, whose reset id and leagues the record's loading uses, and
    // before the social client, so that the points and the league can be read while that client is
    // still starting.
    LoadPlayerData();
    const Ref<SocialManager> social = SocialManager::Instance();
    if (!social) {
        Log::Error(
            "[LeagueManager] SocialManager.Instance is null. Make sure SocialManager is present in the initial "
            "scene.");
        return;
    }
    // When the client is up already, its event may have been raised before this point, so the
    // handler is called directly instead of waiting for it.
    if (social->IsInitialized()) {
        OnSocialReady();
        return;
    }
    SocialManager::OnSocialInitialized.Subscribe(this, &LeagueManager::OnSocialReady);
    SocialManager::OnSocialInitializationFailed.Subscribe(this, &LeagueManager::OnSocialFailed);
}

// Either outcome ends the wait for both. After a failure `IsInitialized` stays false, and neither
// the season's watch nor the online check is started.
void LeagueManager::OnSocialFailed(const std::string& error) {
    SocialManager::OnSocialInitialized.Unsubscribe(this, &LeagueManager::OnSocialReady);
    SocialManager::OnSocialInitializationFailed.Unsubscribe(this, &LeagueManager::OnSocialFailed);
    Log::Error("[LeagueManager] Social initialization failed: {0}", error);
}

void LeagueManager::OnSocialReady() {
    SocialManager::OnSocialInitialized.Unsubscribe(this, &LeagueManager::OnSocialReady);
    SocialManager::OnSocialInitializationFailed.Unsubscribe(this, &LeagueManager::OnSocialFailed);
    const Ref<SocialManager> social = SocialManager::Instance();
    const SocialUserProfile* profile = social ? social->CurrentSocialUserProfile() : nullptr;
    // Without a social manager or a profile the id is empty, never left over from an earlier user.
    _currentUserSocialUserId = profile ? profile->SocialId : std::string();
    PlayerInGameStatsManager::SyncLeagueStatsToLeagueManager();
    // The callback holds a plain `this`, so the life test has to come before any use of it: the
    // answer may arrive after the manager is destroyed.
    const std::weak_ptr<int> life = _life;
    TournamentManager::Init([this, life] {
        if (!life.expired()) OnTournamentsReady();
    });
}

void LeagueManager::OnTournamentsReady() {
    // A repeated callback stops here; without this the tournaments' event would be subscribed
    // twice.
    if (IsInitialized) return;
    TournamentManager::OnTournamentsUpdated().Subscribe(this, &LeagueManager::OnTournamentsUpdated);
    Log::Info("[LeagueManager] Initialized.");
    // Set before the event is raised, so that listeners asking `IsLeagueBaseReady` already see the
    // manager as initialized.
    IsInitialized = true;
    OnManagerInitialized.Raise();
    CheckSeasonReset();
    ValidateTournamentIdConsistency();
    CheckAndClaimPendingResults();
    TrySelfHealStaleTournamentState();
    if (!_seasonWatcherRunning) {
        _seasonWatcherRunning = true;
        StartRoutine(SeasonWatcherLoop());
    }
    if (!_onlineCheckRunning) {
        _onlineCheckRunning = true;
        StartRoutine(OnlineCheckLoop());
    }
    // Asks at once, because the loop waits `LoopSeconds` before its first check. An online answer
    // also fetches the player's rank.
    UpdateOnlineStatus();
}

// Whether the load succeeds or throws, `_remoteConfig` holds a value afterwards, which the lines
// below and the filter dereference without a test.
void LeagueManager::LoadRemoteConfig() {
    try {
        _remoteConfig = RemoteManager::RecordOrDefault<LeagueRemoteConfig>();
    } catch (const std::exception& error) {
        Log::Error("[LeagueManager] RemoteConfig load failed: {0}", error.what());
        _remoteConfig = LeagueRemoteConfig();
    }
    IsEnabled = _remoteConfig->isEnabled;
    UnlockLevel = _remoteConfig->unlockLevel;
    // Filtering comes before the names are handed over, so that the visuals receive the same
    // ladder that `Leagues` gives everyone else.
    FilterLeaguesByAppVersion();
    if (visualConfig) visualConfig->SyncLeagueNames(Leagues());
}

// Stored league indices count positions in the kept list. If five leagues shrink to three, a
// stored index 4 is past the end and `ClampedLeagueIndex` reads it as 2. If none is kept, the list
// is present but empty, so readers test for both none and empty.
void LeagueManager::FilterLeaguesByAppVersion() {
    if (!_remoteConfig->leagues || _remoteConfig->leagues->empty()) return;
    std::vector<LeagueDefinition> kept;
    for (const LeagueDefinition& league : *_remoteConfig->leagues) {
        if (AppVersionUtils::IsAppAtLeast(league.minSupportedVersion)) kept.push_back(league);
    }
    const size_t dropped = _remoteConfig->leagues->size() - kept.size();
    if (dropped > 0) {
        Log::Info(
            "[LeagueManager] FilterLeaguesByAppVersion: {0} league(s) filtered out for app version {1}. "
            "Remaining: {2}.",
            dropped, device::AppInfo::Version(), kept.size());
    }
    _remoteConfig->leagues = std::move(kept);
}

void LeagueManager::LoadPlayerData() {
    _playerData = PlayerData::LeaguePlayerDataJson.Load<LeaguePlayerData>("[LeagueManager] PlayerData load failed: ");
    // A record that has never been registered takes the configuration's present reset id as its
    // starting point. This happens once, as the flag is saved with the record below.
    if (!_playerData->hasEverRegisteredToLeague && _remoteConfig) {
        _playerData->hasEverRegisteredToLeague = true;
        _playerData->lastResetId = _remoteConfig->resetId;
    }
    *PendingSeasonReset = _playerData->pendingSeasonReset;
    // Without a pending reset the index is forced to -1, whatever the record still holds from an
    // earlier one.
    _pendingSeasonNewIndex = *PendingSeasonReset ? _playerData->pendingSeasonNewIndex : -1;
    _pendingJoinScore = _playerData->pendingJoinScore;
    _pendingJoinBaseScore = _playerData->pendingJoinBaseScore;
    _pendingJoinIsFirstTry = _playerData->pendingJoinIsFirstTry;
    _pendingJoinIsStreak = _playerData->pendingJoinIsStreak;
    if (*PendingSeasonReset) {
        Log::Info(
            "[LeagueManager] LoadPlayerData: PendingSeasonReset is restored from PlayerData, "
            "(targetSeasonIndex={0})",
            _pendingSeasonNewIndex);
    }
    SavePlayerData();
    // The season's frames are known before the points may move the league, which unlocks them.
    RegisterSeasonFramesIfAny();
    // -1 means that no run is joined. With a joined run the league is left alone, since the run
    // was entered with that league as its segment. `false` keeps the screens from being notified
    // of a move made while loading.
    if (_playerData->lastJoinedTournamentId == -1) {
        RecalculateLeague(false);
    } else {
        Log::Info("[LeagueManager] LoadPlayerData: silent RecalculateLeague deferred (active tournament: {0}).",
                  _playerData->lastJoinedTournamentId);
    }
}

void LeagueManager::OnPlayerDataReset() {
    // Also ignores a reset that arrives before the configuration is read, since `IsEnabled` is
    // false until then.
    if (!IsEnabled) return;
    // The frames are unregistered while the old record is still in memory; loading the new one
    // registers its own.
    UnregisterSeasonFramesIfAny();
    LoadPlayerData();
    SyncLeaderboard();
}

void LeagueManager::SyncLeaderboard() {
    // The board is brought to the reloaded points by a difference: with 0 points and an own board
    // score of 120, -120 is posted. Without the board's manager nothing happens.
    if (const Ref<LeagueLeaderboardManager> board = LeagueLeaderboardManager::Instance()) {
        board->SyncLeaderboardScoreToLeaguePoints();
    }
}

// Readiness and the online state.

bool LeagueManager::IsTimeReady() const {
    // Only the chosen source counts. With `useStp` set, an absent or unready provider means not
    // ready, even if the tournaments' clock has a time.
    if (useStp) {
        const Ref<ServerTimeProvider> provider = ServerTimeProvider::Instance();
        return provider && provider->IsReady();
    }
    return TournamentManager::GetServerTime() > 0;
}

bool LeagueManager::IsUnlockedAndEnabled() const {
    // The unlock level itself counts: with `UnlockLevel` 20, level 20 opens the league and level
    // 19 does not.
    return IsEnabled && PlayerData::LevelNumber() >= UnlockLevel;
}

bool LeagueManager::ShouldShowMainMenuButton() {
    if (!ShouldShowSystem()) return false;
    // Only the call's yes or no matters here; the time itself is discarded.
    TimeSpan remaining;
    return HasPendingResult() || TryGetJoinedTournamentRemaining(remaining) || GetActiveTournamentId() != -1;
}

int LeagueManager::LeaderboardId() const {
    return _remoteConfig ? _remoteConfig->leaderboardId : -1;
}

// The pointer leads into `_remoteConfig`, so it must not be kept across a reload of the
// configuration.
const std::vector<LeagueDefinition>* LeagueManager::Leagues() const {
    return _remoteConfig && _remoteConfig->leagues ? &*_remoteConfig->leagues : nullptr;
}

const LeagueDefinition* LeagueManager::CurrentLeague() const {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (!leagues || leagues->empty()) return nullptr;
    return &(*leagues)[static_cast<size_t>(ClampedLeagueIndex())];
}

int LeagueManager::ClampedLeagueIndex() const {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    // This test must precede the clamp: an empty ladder would give an upper bound of -1 below the
    // lower bound 0, which `std::clamp` does not allow.
    if (!leagues || leagues->empty()) return 0;
    // With five leagues, a stored 7 reads as 4 and a stored -1 as 0. The record itself is not
    // corrected.
    return std::clamp(CurrentLeagueIndex(), 0, static_cast<int>(leagues->size()) - 1);
}

int LeagueManager::PDFloorIndex() const {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (!leagues) return -1;
    // Searches from the bottom, so leagues with the flags false, false, true, true give 2.
    for (size_t i = 0; i < leagues->size(); ++i) {
        if ((*leagues)[i].isPromotionDemotionMode) return static_cast<int>(i);
    }
    return -1;
}

// A level has been won but no run is joined, so the win still waits for a tournament to enter.
bool LeagueManager::HasPendingAutoJoin() const {
    return _playerData && _playerData->hasCompletedOneLevelToJoinTournament &&
           _playerData->lastJoinedTournamentId == -1;
}

void LeagueManager::UpdateOnlineStatus() {
    const std::weak_ptr<int> life = _life;
    TournamentManager::IsOnline([this, life](bool online) {
        if (life.expired()) return;
        const bool before = _isOnline;
        // Stored before the event, so that a listener calling `IsOnline` gets the new state. The
        // event is raised for a change only, while the rank is fetched on each online answer.
        _isOnline = online;
        if (online != before) OnOnlineStatusChanged.Raise(online);
        if (online) FetchAndCacheTournamentRank();
    });
}

Routine LeagueManager::OnlineCheckLoop() {
    // Lives in the coroutine's frame, which the callback reaches by reference. The loop never
    // returns, and the callback tests the manager's life before it touches this.
    bool previous = _isOnline;
    co_await RealSeconds(LoopSeconds);
    for (;;) {
        // One question is out at a time: if an answer takes three seconds, the rounds in between
        // ask nothing. The flag is set before the call, so that an answer given immediately can
        // clear it.
        if (!_onlineCheckInProgress) {
            _onlineCheckInProgress = true;
            const std::weak_ptr<int> life = _life;
            TournamentManager::IsOnline([this, life, &previous](bool online) {
                if (life.expired()) return;
                _onlineCheckInProgress = false;
                _isOnline = online;
                // A claim in flight whose run was left is asked for by nothing on the screen: it is made again from
                // here, as often as its pause between tries lets it.
                if (online && _playerData && _playerData->claimInFlight) TryDetectPendingResult();
                if (online == previous) return;
                // Has to be worked out before `previous` is overwritten on the next line.
                const bool cameOnline = online && !previous;
                previous = online;
                OnOnlineStatusChanged.Raise(online);
                if (cameOnline) OnOnlineAgain();
            });
        }
        // Stands outside the test, so that the loop also pauses in rounds that ask nothing.
        co_await RealSeconds(LoopSeconds);
    }
}

// Repeats the start-up's catch-up in the same order: the season first, then the waiting results,
// then the repair of a stale run, and last the rank.
void LeagueManager::OnOnlineAgain() {
    Log::Info(
        "[LeagueManager] OnlineCheckLoop: Offline→Online transition detected. Triggering CheckSeasonReset and "
        "CheckAndClaimPendingResults.");
    CheckSeasonReset();
    CheckAndClaimPendingResults();
    TrySelfHealStaleTournamentState();
    FetchAndCacheTournamentRank();
}

// The record.

void LeagueManager::SavePlayerData() {
    // Only a direct call can create the default record here, as `Write` returns early without one.
    // Each save serializes the whole record, so a row of setters saves once per setter.
    if (!_playerData) _playerData = LeaguePlayerData::Default();
    PlayerData::LeaguePlayerDataJson.Set(engine::ToJson(*_playerData));
}

// Stores the number and nothing more: the league is not recalculated, no event is raised and the
// board is not synchronized. Callers do that themselves.
void LeagueManager::SetLeaguePoints(int value) {
    Write([value](LeaguePlayerData& data) { data.leaguePoints = value; });
}
void LeagueManager::SetCurrentLeagueIndex(int value) {
    Write([value](LeaguePlayerData& data) { data.currentLeagueIndex = value; });
}
void LeagueManager::SetLastJoinedTournamentId(int value) {
    Write([value](LeaguePlayerData& data) { data.lastJoinedTournamentId = value; });
}
void LeagueManager::SetLastJoinedScheduleId(int value) {
    Write([value](LeaguePlayerData& data) { data.lastJoinedScheduleId = value; });
}
void LeagueManager::SetLastProcessedSeasonIndex(int value) {
    Write([value](LeaguePlayerData& data) { data.lastProcessedSeasonIndex = value; });
}
void LeagueManager::SetLastResetId(int value) {
    Write([value](LeaguePlayerData& data) { data.lastResetId = value; });
}
void LeagueManager::SetHasSeenUnlockPopup(bool value) {
    Write([value](LeaguePlayerData& data) { data.hasSeenUnlockPopup = value; });
}
void LeagueManager::SetHasSeenInfoNormal(bool value) {
    Write([value](LeaguePlayerData& data) { data.hasSeenInfoNormal = value; });
}
void LeagueManager::SetHasSeenInfoAllStars(bool value) {
    Write([value](LeaguePlayerData& data) { data.hasSeenInfoAllStars = value; });
}
void LeagueManager::SetHasCompletedOneLevelToJoinTournament(bool value) {
    Write([value](LeaguePlayerData& data) { data.hasCompletedOneLevelToJoinTournament = value; });
}
// A newer qualifying win replaces the kept one. The four values go through a single `Write`, so no
// save holds a mixture of two wins; without a record they are kept in memory only.
void LeagueManager::KeepQualifyingScore(const QualifyingScore& qualifying) {
    _pendingJoinScore = qualifying.score;
    _pendingJoinBaseScore = qualifying.baseScore;
    _pendingJoinIsFirstTry = qualifying.isFirstTry;
    _pendingJoinIsStreak = qualifying.isStreak;
    Write([qualifying](LeaguePlayerData& data) {
        data.pendingJoinScore = qualifying.score;
        data.pendingJoinBaseScore = qualifying.baseScore;
        data.pendingJoinIsFirstTry = qualifying.isFirstTry;
        data.pendingJoinIsStreak = qualifying.isStreak;
    });
}
void LeagueManager::SetHasEverJoinedTournamentThisSeason(bool value) {
    Write([value](LeaguePlayerData& data) { data.hasEverJoinedTournamentThisSeason = value; });
}
void LeagueManager::SetCurrentTournamentTokenCount(int value) {
    Write([value](LeaguePlayerData& data) { data.currentTournamentTokenCount = value; });
}
void LeagueManager::SetLastSeenCardId(int value) {
    Write([value](LeaguePlayerData& data) { data.lastSeenCardId = value; });
}
void LeagueManager::SetLastSeenTokenCount(int value) {
    Write([value](LeaguePlayerData& data) { data.lastSeenTokenCount = value; });
}
void LeagueManager::SetLastSeenRank(int value) {
    Write([value](LeaguePlayerData& data) { data.lastSeenRank = value; });
}

// The hand-over.

void LeagueManager::SchedulePopupForNextLanding(ForcePopupReason reason) {
    *ForcePopupForNextLanding = reason;
}

// The slot holds one reason, so scheduling again before a landing replaces the unread one.
LeagueManager::ForcePopupReason LeagueManager::ConsumeAutoPopupForNextLanding() {
    return std::exchange(*ForcePopupForNextLanding, ForcePopupReason::None);
}

void LeagueManager::UpdateUnlockSeenState() {
    // Saved before the event, so that listeners reading `HasSeenUnlockPopup` find it true. Without
    // a loaded record the flag is not kept, yet the event is still raised.
    SetHasSeenUnlockPopup(true);
    OnFirstUnlocked.Raise();
}

}  // namespace vintral
