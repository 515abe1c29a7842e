// The league's start-up, its queries and record, the hand-over to the screens, seasons and the season's frames.

#include "game/league/LeagueManager.h"

#include <algorithm>

#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/AppVersionUtils.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/league/LeagueLeaderboardManager.h"
#include "game/league/records/LeagueVisualConfig.h"
#include "game/menus/catalogues/FrameManager.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/social/SocialManager.h"
#include "game/social/tournament/Tournament.h"
#include "game/social/tournament/TournamentManager.h"
#include "services/device/AppInfo.h"

namespace vintral {
namespace {

/// Both loops look once a second.
constexpr float LoopSeconds = 1;

}  // namespace

LeagueManager::LeagueManager() {
    DontDestroyLoad = true;
}

LeagueManager::~LeagueManager() = default;

void LeagueManager::OnAwakeEvent() {
    JoinPlaces();
}

void LeagueManager::OnEnable() {
    PlayerData::OnPlayerDataReset.Unsubscribe(this, &LeagueManager::OnPlayerDataReset);
    PlayerData::OnPlayerDataReset.Subscribe(this, &LeagueManager::OnPlayerDataReset);
}

void LeagueManager::OnStart() {
    Initialize();
}

void LeagueManager::OnDestroy() {
    PlayerData::OnPlayerDataReset.Unsubscribe(this, &LeagueManager::OnPlayerDataReset);
    TournamentManager::OnTournamentsUpdated().Unsubscribe(this, &LeagueManager::OnTournamentsUpdated);
    SocialManager::OnSocialInitialized.Unsubscribe(this, &LeagueManager::OnSocialReady);
    SocialManager::OnSocialInitializationFailed.Unsubscribe(this, &LeagueManager::OnSocialFailed);
}

// Start-up.

void LeagueManager::Initialize() {
    if (_startRequested) return;
    _startRequested = true;
    LoadRemoteConfig();
    if (!IsEnabled) {
        Log::Info("[LeagueManager] Disabled via remote config.");
        return;
    }
    LoadPlayerData();
    const Ref<SocialManager> social = SocialManager::Instance();
    if (!social) {
        Log::Error(
            "[LeagueManager] SocialManager.Instance is null. Make sure SocialManager is present in the initial "
            "scene.");
        return;
    }
    if (social->IsInitialized()) {
        OnSocialReady();
        return;
    }
    SocialManager::OnSocialInitialized.Subscribe(this, &LeagueManager::OnSocialReady);
    SocialManager::OnSocialInitializationFailed.Subscribe(this, &LeagueManager::OnSocialFailed);
}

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
    _currentUserSocialUserId = profile ? profile->SocialId : std::string();
    PlayerInGameStatsManager::SyncLeagueStatsToLeagueManager();
    const std::weak_ptr<int> life = _life;
    TournamentManager::Init([this, life] {
        if (!life.expired()) OnTournamentsReady();
    });
}

void LeagueManager::OnTournamentsReady() {
    if (IsInitialized) return;
    TournamentManager::OnTournamentsUpdated().Subscribe(this, &LeagueManager::OnTournamentsUpdated);
    Log::Info("[LeagueManager] Initialized.");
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
    UpdateOnlineStatus();
}

void LeagueManager::LoadRemoteConfig() {
    try {
        _remoteConfig = RemoteManager::RecordOrDefault<LeagueRemoteConfig>();
    } catch (const std::exception& error) {
        Log::Error("[LeagueManager] RemoteConfig load failed: {0}", error.what());
        _remoteConfig = LeagueRemoteConfig();
    }
    IsEnabled = _remoteConfig->isEnabled;
    UnlockLevel = _remoteConfig->unlockLevel;
    FilterLeaguesByAppVersion();
    if (visualConfig) visualConfig->SyncLeagueNames(Leagues());
}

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
    try {
        _playerData = engine::FromJson<LeaguePlayerData>(PlayerData::LeaguePlayerDataJson.Get());
    } catch (const std::exception& error) {
        Log::Error("[LeagueManager] PlayerData load failed: {0}", error.what());
        _playerData.reset();
    }
    if (!_playerData) _playerData = LeaguePlayerData::Default();
    if (!_playerData->hasEverRegisteredToLeague && _remoteConfig) {
        _playerData->hasEverRegisteredToLeague = true;
        _playerData->lastResetId = _remoteConfig->resetId;
    }
    *PendingSeasonReset = _playerData->pendingSeasonReset;
    _pendingSeasonNewIndex = *PendingSeasonReset ? _playerData->pendingSeasonNewIndex : -1;
    if (*PendingSeasonReset) {
        Log::Info(
            "[LeagueManager] LoadPlayerData: PendingSeasonReset is restored from PlayerData, "
            "(targetSeasonIndex={0})",
            _pendingSeasonNewIndex);
    }
    SavePlayerData();
    // The season's frames are known before the points may move the league, which unlocks them.
    RegisterSeasonFramesIfAny();
    if (_playerData->lastJoinedTournamentId == -1) {
        RecalculateLeague(false);
    } else {
        Log::Info("[LeagueManager] LoadPlayerData: silent RecalculateLeague deferred (active tournament: {0}).",
                  _playerData->lastJoinedTournamentId);
    }
}

void LeagueManager::OnPlayerDataReset() {
    if (!IsEnabled) return;
    UnregisterSeasonFramesIfAny();
    LoadPlayerData();
    SyncLeaderboard();
}

void LeagueManager::SyncLeaderboard() {
    if (const Ref<LeagueLeaderboardManager> board = LeagueLeaderboardManager::Instance()) {
        board->SyncLeaderboardScoreToLeaguePoints();
    }
}

// Readiness and the online state.

bool LeagueManager::IsTimeReady() const {
    if (useStp) {
        const Ref<ServerTimeProvider> provider = ServerTimeProvider::Instance();
        return provider && provider->IsReady();
    }
    return TournamentManager::GetServerTime() > 0;
}

bool LeagueManager::IsUnlockedAndEnabled() const {
    return IsEnabled && PlayerData::LevelNumber() >= UnlockLevel;
}

bool LeagueManager::ShouldShowMainMenuButton() {
    if (!ShouldShowSystem()) return false;
    TimeSpan remaining;
    return HasPendingResult() || TryGetJoinedTournamentRemaining(remaining) || GetActiveTournamentId() != -1;
}

int LeagueManager::LeaderboardId() const {
    return _remoteConfig ? _remoteConfig->leaderboardId : -1;
}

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
    if (!leagues || leagues->empty()) return 0;
    return std::clamp(CurrentLeagueIndex(), 0, static_cast<int>(leagues->size()) - 1);
}

int LeagueManager::PDFloorIndex() const {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (!leagues) return -1;
    for (size_t i = 0; i < leagues->size(); ++i) {
        if ((*leagues)[i].isPromotionDemotionMode) return static_cast<int>(i);
    }
    return -1;
}

bool LeagueManager::HasPendingAutoJoin() const {
    return _playerData && _playerData->hasCompletedOneLevelToJoinTournament &&
           _playerData->lastJoinedTournamentId == -1;
}

void LeagueManager::UpdateOnlineStatus() {
    const std::weak_ptr<int> life = _life;
    TournamentManager::IsOnline([this, life](bool online) {
        if (life.expired()) return;
        const bool before = _isOnline;
        _isOnline = online;
        if (online != before) OnOnlineStatusChanged.Raise(online);
        if (online) FetchAndCacheTournamentRank();
    });
}

Routine LeagueManager::OnlineCheckLoop() {
    bool previous = _isOnline;
    co_await RealSeconds(LoopSeconds);
    for (;;) {
        if (!_onlineCheckInProgress) {
            _onlineCheckInProgress = true;
            const std::weak_ptr<int> life = _life;
            TournamentManager::IsOnline([this, life, &previous](bool online) {
                if (life.expired()) return;
                _onlineCheckInProgress = false;
                _isOnline = online;
                if (online == previous) return;
                const bool cameOnline = online && !previous;
                previous = online;
                OnOnlineStatusChanged.Raise(online);
                if (cameOnline) OnOnlineAgain();
            });
        }
        co_await RealSeconds(LoopSeconds);
    }
}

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
    if (!_playerData) _playerData = LeaguePlayerData::Default();
    PlayerData::LeaguePlayerDataJson.Set(engine::ToJson(*_playerData));
}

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

LeagueManager::ForcePopupReason LeagueManager::ConsumeAutoPopupForNextLanding() {
    return std::exchange(*ForcePopupForNextLanding, ForcePopupReason::None);
}

void LeagueManager::UpdateUnlockSeenState() {
    SetHasSeenUnlockPopup(true);
    OnFirstUnlocked.Raise();
}

// Seasons.

bool LeagueManager::TryGetLeagueServerUnixTime(int64_t& serverUnix) const {
    serverUnix = 0;
    if (useStp) {
        const Ref<ServerTimeProvider> provider = ServerTimeProvider::Instance();
        if (!provider || !provider->IsReady()) return false;
        const std::optional<DateTime> now = provider->TryGetUtcNow();
        if (!now) return false;
        serverUnix = now->ToUnixMilliseconds() / 1000;
        return true;
    }
    const int64_t time = TournamentManager::GetServerTime();
    if (time <= 0) return false;
    serverUnix = time;
    return true;
}

int64_t LeagueManager::CalculateNextResetUnix(int64_t serverUnix) const {
    const int64_t start = _remoteConfig ? _remoteConfig->globalSeasonStartUnix : 0;
    const int64_t interval = _remoteConfig ? _remoteConfig->seasonResetIntervalSeconds : 0;
    if (interval <= 0) return start;
    return start + interval * ((serverUnix - start) / interval + 1);
}

bool LeagueManager::TryGetSeasonRemaining(TimeSpan& remaining) const {
    remaining = TimeSpan();
    int64_t serverUnix = 0;
    if (!_remoteConfig || _remoteConfig->globalSeasonStartUnix < 1 || _remoteConfig->seasonResetIntervalSeconds < 1 ||
        !TryGetLeagueServerUnixTime(serverUnix)) {
        return false;
    }
    const int64_t seconds = std::max<int64_t>(0, CalculateNextResetUnix(serverUnix) - serverUnix);
    remaining = TimeSpan::FromSeconds(static_cast<double>(seconds));
    return true;
}

void LeagueManager::CheckSeasonReset() {
    if (!_remoteConfig || !IsUnlockedAndEnabled()) return;
    const int64_t start = _remoteConfig->globalSeasonStartUnix;
    const int64_t interval = _remoteConfig->seasonResetIntervalSeconds;
    int64_t serverUnix = 0;
    if (start <= 0 || interval <= 0 || !TryGetLeagueServerUnixTime(serverUnix) || serverUnix < start) return;
    const int seasonIndex = static_cast<int>((serverUnix - start) / interval);
    Log::Info(
        "[LeagueManager] CheckSeasonReset: serverUnix={0}, globalStart={1}, intervalSeconds={2}, "
        "currentSeasonIndex={3}, lastProcessedSeasonIndex={4}",
        serverUnix, start, interval, seasonIndex, LastProcessedSeasonIndex());
    if (LastResetId() < _remoteConfig->resetId) {
        Log::Info("[LeagueManager] CheckSeasonReset: resetId advanced ({0} -> {1}). Scheduling full season reset.",
                  LastResetId(), _remoteConfig->resetId);
        _pendingSeasonNewIndex = seasonIndex;
        *PendingSeasonReset = true;
        PersistPendingSeasonReset();
        return;
    }
    if (!_playerData) {
        Log::Info("[LeagueManager] CheckSeasonReset: Initial season index set: {0}", seasonIndex);
        return;
    }
    if (_playerData->lastProcessedSeasonIndex < 0) {
        SetLastProcessedSeasonIndex(seasonIndex);
        Log::Info("[LeagueManager] CheckSeasonReset: Initial season index set: {0}", seasonIndex);
    } else if (_playerData->lastProcessedSeasonIndex < seasonIndex) {
        _pendingSeasonNewIndex = seasonIndex;
        *PendingSeasonReset = true;
        PersistPendingSeasonReset();
        Log::Info("[LeagueManager] CheckSeasonReset: Season reset pending. New season index = {0}", seasonIndex);
    }
}

void LeagueManager::PersistPendingSeasonReset() {
    if (!_playerData) return;
    _playerData->pendingSeasonReset = true;
    _playerData->pendingSeasonNewIndex = _pendingSeasonNewIndex;
    SavePlayerData();
    Log::Info("[LeagueManager] PendingSeasonReset is written to PlayerData (targetSeasonIndex={0})",
              _pendingSeasonNewIndex);
}

void LeagueManager::CheckSeasonResetWithRealtimeDetection() {
    const bool wasPending = *PendingSeasonReset;
    CheckSeasonReset();
    if (!wasPending && *PendingSeasonReset) OnRealtimeSeasonResetDetected.Raise();
}

Routine LeagueManager::SeasonWatcherLoop() {
    int64_t nextResetUnix = -1;
    bool initialCheckDone = false;
    co_await RealSeconds(LoopSeconds);
    for (;;) {
        int64_t serverUnix = 0;
        if (_remoteConfig && _remoteConfig->globalSeasonStartUnix > 0 &&
            _remoteConfig->seasonResetIntervalSeconds > 0 && TryGetLeagueServerUnixTime(serverUnix)) {
            if (!initialCheckDone) {
                initialCheckDone = true;
                CheckSeasonResetWithRealtimeDetection();
                TryGetLeagueServerUnixTime(serverUnix);
                nextResetUnix = CalculateNextResetUnix(serverUnix);
            } else if (nextResetUnix < 0 || serverUnix >= nextResetUnix) {
                if (nextResetUnix >= 0) {
                    Log::Info(
                        "[LeagueManager] SeasonWatcher: next reset time reached (serverUnix={0}, "
                        "nextResetUnix={1}). Calling CheckSeasonReset.",
                        serverUnix, nextResetUnix);
                    CheckSeasonResetWithRealtimeDetection();
                }
                TryGetLeagueServerUnixTime(serverUnix);
                nextResetUnix = CalculateNextResetUnix(serverUnix);
            }
        }
        co_await RealSeconds(LoopSeconds);
    }
}

void LeagueManager::ApplyPendingSeasonReset() {
    if (!IsUnlockedAndEnabled() || !*PendingSeasonReset) return;
    *PendingSeasonReset = false;
    PendingLeagueUpgradeForUI->reset();
    const int resetId = _remoteConfig ? _remoteConfig->resetId : LastResetId();
    if (_playerData) {
        SetLastResetId(resetId);
        UnregisterSeasonFramesIfAny();
        ResetHighestReachedRankThisSeason();
        Write([](LeaguePlayerData& data) {
            data.pendingSeasonReset = false;
            data.pendingSeasonNewIndex = -1;
        });
    }
    ResetSeason(_pendingSeasonNewIndex);
    _pendingSeasonNewIndex = -1;
    RegisterSeasonFramesIfAny();
}

void LeagueManager::ResetSeason(int newSeasonIndex) {
    SetLeaguePoints(0);
    SetCurrentLeagueIndex(0);
    SetLastJoinedTournamentId(-1);
    SetLastJoinedScheduleId(-1);
    SetHasCompletedOneLevelToJoinTournament(false);
    SetHasEverJoinedTournamentThisSeason(false);
    _pendingResult.reset();
    _pendingResultTournamentId = -1;
    _pendingJoinScore = 0;
    _pendingJoinBaseScore = 0;
    _pendingJoinIsFirstTry = false;
    _pendingJoinIsStreak = false;
    _winsDuringJoin.clear();
    ResetTournamentProgress();
    SetLastProcessedSeasonIndex(newSeasonIndex);
    OnSeasonReset.Raise();
    Log::Info("[LeagueManager] Season reset applied. New season index = {0}", newSeasonIndex);
}

void LeagueManager::ResetHighestReachedRankThisSeason() {
    Write([](LeaguePlayerData& data) { data.highestReachedRankThisSeason = -1; });
}

// The season's frames.

bool LeagueManager::HasAnySeasonFrame() const {
    return _playerData && _playerData->seasonFrameSnapshot && !_playerData->seasonFrameSnapshot->empty();
}

void LeagueManager::RegisterSeasonFramesIfAny() {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (!leagues || leagues->empty() || !_playerData) return;
    if (!HasAnySeasonFrame()) {
        if (_playerData->hasProcessedSeasonFrames) return;
        _playerData->hasProcessedSeasonFrames = true;
        if (_remoteConfig->frameRewards && !_remoteConfig->frameRewards->empty()) {
            _playerData->seasonFrameSnapshot = _remoteConfig->frameRewards;
        }
        SavePlayerData();
        if (!HasAnySeasonFrame()) return;
    }
    const Ref<FrameManager> frames = FrameManager::Instance();
    if (!frames) return;
    for (const LeagueRemoteConfig::FrameReward& reward : Snapshot(*_playerData->seasonFrameSnapshot)) {
        if (reward.leagueIndex < 0 || reward.leagueIndex >= static_cast<int>(leagues->size())) continue;
        frames->RegisterFrame(reward.frameId, _playerData->highestReachedRankThisSeason >= reward.leagueIndex,
                              "Reach " + (*leagues)[static_cast<size_t>(reward.leagueIndex)].name +
                                  " League to unlock the frame for this season!");
    }
}

void LeagueManager::UnregisterSeasonFramesIfAny() {
    if (!_playerData) return;
    if (_playerData->seasonFrameSnapshot) {
        const Ref<FrameManager> frames = FrameManager::Instance();
        for (const LeagueRemoteConfig::FrameReward& reward : Snapshot(*_playerData->seasonFrameSnapshot)) {
            if (frames) frames->UnregisterFrame(reward.frameId);
            const Ref<PlayerProfile> profile = PlayerProfile::Instance();
            if (profile && profile->FrameId == reward.frameId) {
                profile->ForceUpdateFrame(PlayerData::OriginalProfileFrameId.Get(), true);
            }
        }
    }
    _playerData->hasProcessedSeasonFrames = false;
    _playerData->seasonFrameSnapshot.emplace();
    SavePlayerData();
}

void LeagueManager::UpdateSeasonFrames() {
    if (!HasAnySeasonFrame()) return;
    const Ref<FrameManager> frames = FrameManager::Instance();
    if (!frames) return;
    for (const LeagueRemoteConfig::FrameReward& reward : Snapshot(*_playerData->seasonFrameSnapshot)) {
        frames->UpdateFrame(reward.frameId, _playerData->highestReachedRankThisSeason >= reward.leagueIndex);
    }
}

int LeagueManager::GetSeasonFrameId(int newIndex, int highestReached) const {
    if (!HasAnySeasonFrame() || highestReached >= newIndex) return -1;
    for (const LeagueRemoteConfig::FrameReward& reward : *_playerData->seasonFrameSnapshot) {
        if (reward.leagueIndex == newIndex) return reward.frameId;
    }
    return -1;
}

bool LeagueManager::IsLeagueFrame(int frameId) const {
    if (frameId < 1 || !HasAnySeasonFrame()) return false;
    return std::ranges::any_of(*_playerData->seasonFrameSnapshot,
                               [frameId](const auto& reward) { return reward.frameId == frameId; });
}

void LeagueManager::TryUpdateHighestReachedRankThisSeason(int newIndex) {
    if (!_playerData || newIndex <= _playerData->highestReachedRankThisSeason) return;
    Write([newIndex](LeaguePlayerData& data) { data.highestReachedRankThisSeason = newIndex; });
}

}  // namespace vintral
