/*
 * Keeps the player's score on the league's leaderboard equal to their league points. It starts
 * once the league manager is ready, or when the connection returns, and from then on corrects the
 * score by sending the difference on focus, on reconnecting and after a season reset. Requests are
 * answered through callbacks, so IsInitialized and _initInProgress guard what may run meanwhile.
 * Other code reads the boards through it, either by the shared update event or by callbacks of its
 * own.
 */
#include "game/league/LeagueLeaderboardManager.h"

#include "engine/core/Saturating.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/league/LeagueManager.h"

namespace vintral {
namespace {

constexpr auto Tag = "[LeagueLeaderboardManager] ";

}  // namespace

LeagueLeaderboardManager::LeagueLeaderboardManager() {
    DontDestroyLoad = true;
}

void LeagueLeaderboardManager::OnStart() {
    // The League tab asks whether the league is on before the league manager may ever start, as offline.
    LoadRemoteConfig();
    LeagueManager::OnManagerInitialized.Subscribe(this, &LeagueLeaderboardManager::Initialize);
    LeagueManager::OnOnlineStatusChanged.Subscribe(this, &LeagueLeaderboardManager::OnOnlineStatusChanged);
    LeagueManager::OnSeasonReset.Subscribe(this, &LeagueLeaderboardManager::OnResetSeason);
    LeagueManager::OnFirstUnlocked.Subscribe(this, &LeagueLeaderboardManager::PushLeaderboardEntry);
    // The league manager may have finished its start before this one began to listen.
    const Ref<LeagueManager> league = LeagueManager::Instance();
    if (league && league->IsInitialized) Initialize();
}

// The events are static members of LeagueManager and can outlive this object, so each subscription
// made in OnStart needs its match here.
void LeagueLeaderboardManager::OnDestroy() {
    LeagueManager::OnManagerInitialized.Unsubscribe(this);
    LeagueManager::OnOnlineStatusChanged.Unsubscribe(this);
    LeagueManager::OnSeasonReset.Unsubscribe(this);
    LeagueManager::OnFirstUnlocked.Unsubscribe(this);
}

void LeagueLeaderboardManager::OnFocus(bool focused) {
    if (focused && IsInitialized) SyncLeaderboardScoreToLeaguePoints();
}

// A config that fails to load is replaced by the defaults, so IsEnabled and UnlockLevel are set on
// either path.
void LeagueLeaderboardManager::LoadRemoteConfig() {
    try {
        _remoteConfig = RemoteManager::RecordOrDefault<LeagueRemoteConfig>();
    } catch (const std::exception& error) {
        Log::Error("{0}Failed to load remote config, falling down to default remote config: {1}", Tag, error.what());
        _remoteConfig = LeagueRemoteConfig();
    }
    IsEnabled = _remoteConfig.isEnabled;
    UnlockLevel = _remoteConfig.unlockLevel;
}

void LeagueLeaderboardManager::Initialize() {
    LoadRemoteConfig();
    // Start, the league manager's event and a returning connection all lead here, so repeated
    // calls must end at this test. The config has been reread by then, which keeps IsEnabled
    // current even when nothing else happens.
    if (!IsEnabled || IsInitialized || _initInProgress) return;
    const Ref<LeagueManager> league = LeagueManager::Instance();
    if (!league) {
        Log::Warning("{0}LeagueManager instance not found.", Tag);
        return;
    }
    const LeagueRemoteConfig* record = league->RemoteConfig();
    // Id 0 is accepted; a negative one, such as -1, means that no board is set.
    if (!record || record->leaderboardId < 0) {
        Log::Warning("{0}leaderboardId not set in RemoteConfig. Leaderboard will be disabled.", Tag);
        return;
    }
    Log::Info("{0}Initializing leaderboard with id={1}...", Tag, record->leaderboardId);
    // Set before Init, so that a reply given during the call itself can clear it again.
    _initInProgress = true;
    _leaderboard = std::make_unique<Leaderboard>(record->leaderboardId);
    // A reply may come after the manager is gone. The callbacks hold only a weak pointer to _life
    // and must test it before they touch a member.
    const std::weak_ptr<int> life = _life;
    _leaderboard->Init(
        [this, life] {
            if (life.expired()) return;
            _initInProgress = false;
            // Set before the event and the sync, since both the listeners' calls and the sync are
            // turned away without it.
            IsInitialized = true;
            Log::Info("{0}Leaderboard initialized successfully.", Tag);
            OnLeaderboardInitialized.Raise();
            SyncLeaderboardScoreToLeaguePoints();
        },
        [this, life](const std::string& message) {
            if (life.expired()) return;
            // Clearing the flag lets the next return of the connection try again.
            _initInProgress = false;
            ReportError("Leaderboard init failed: ", message);
        });
}

void LeagueLeaderboardManager::ReportError(const std::string& prefix, const std::string& message) {
    Log::Error("{0}{1}{2}", Tag, prefix, message);
    OnLeaderboardError.Raise(message);
}

// Sends the difference, not the total, because the board only adds. With 120 points and a score of
// 100 it sends 20; with 80 points it sends -20.
void LeagueLeaderboardManager::SyncLeaderboardScoreToLeaguePoints() {
    if (!IsInitialized) {
        Log::Warning("{0}SyncLeaderboardScoreToLeaguePoints called but leaderboard is not initialized yet.", Tag);
        return;
    }
    // Until a pending reset is done the points and the board may belong to different seasons, so
    // nothing is sent.
    if (*LeagueManager::PendingSeasonReset) {
        Log::Info("{0}SyncLeaderboardScoreToLeaguePoints skipped due to pending season reset.", Tag);
        return;
    }
    const std::optional<BoardPlayer> self = GetSelfBoardPlayer();
    // A player without a row counts as 0, so their whole points are sent.
    const int score = self ? self->score : 0;
    const Ref<LeagueManager> league = LeagueManager::Instance();
    const int points = league ? league->LeaguePoints() : 0;
    // The board's score is the backend's answer, which may hold any number.
    const int delta = engine::SaturatingSubtract(points, score);
    if (delta == 0) return;
    const std::weak_ptr<int> life = _life;
    _leaderboard->AddScore(
        delta,
        [delta](const BoardPlayer& entry) {
            Log::Info("{0}Leaderboard score synced to LP. delta={1}, newScore={2}", Tag, delta, entry.score);
        },
        [life](const std::string& message) {
            if (!life.expired()) ReportError("SyncLeaderboardScoreToLeaguePoints failed: ", message);
        });
}

void LeagueLeaderboardManager::AddLeaguePointsToLeaderboard(int lpDelta) {
    if (!IsInitialized) {
        Log::Warning("{0}AddLeaguePointsToLeaderboard called but leaderboard is not initialized yet.", Tag);
        return;
    }
    // Only gains go this way: 0 or -3 sends nothing. A loss reaches the board through the sync,
    // whose difference may be negative.
    if (lpDelta <= 0) return;
    const std::weak_ptr<int> life = _life;
    _leaderboard->AddScore(
        lpDelta,
        [](const BoardPlayer& entry) { Log::Info("{0}Leaderboard score updated. New score={1}", Tag, entry.score); },
        [life](const std::string& message) {
            if (!life.expired()) ReportError("AddScore failed: ", message);
        });
}

void LeagueLeaderboardManager::PushLeaderboardEntry() {
    if (!IsInitialized) {
        Log::Warning("{0}PushLeaderboardEntry called but leaderboard is not initialized yet.", Tag);
        return;
    }
    if (*LeagueManager::PendingSeasonReset) {
        Log::Error("{0}BLOCKED pushing initial leaderboard entry with score=0 for new unlock and season reset.", Tag);
        return;
    }
    const std::weak_ptr<int> life = _life;
    // Adding 0 leaves the score as it is; the request is made to put a newly unlocked player on
    // the board.
    _leaderboard->AddScore(
        0, [](const BoardPlayer& entry) { Log::Info("{0}PushLeaderboardEntry. New score={1}", Tag, entry.score); },
        [life](const std::string& message) {
            if (!life.expired()) ReportError("PushLeaderboardEntry failed: ", message);
        });
}

// The entry is pushed before the points. Both calls return early while PendingSeasonReset is set,
// so it must be cleared before this event is raised for anything to be sent.
void LeagueLeaderboardManager::OnResetSeason() {
    PushLeaderboardEntry();
    SyncLeaderboardScoreToLeaguePoints();
}

void LeagueLeaderboardManager::OnOnlineStatusChanged(bool isOnline) {
    if (!isOnline) return;
    if (IsInitialized) {
        // A start still in progress needs neither branch, since its success callback syncs by
        // itself.
        SyncLeaderboardScoreToLeaguePoints();
    } else if (!_initInProgress) {
        Initialize();
    }
    // Raised in every online case, even before the board is ready, so listeners cannot take it to
    // mean IsInitialized.
    OnCameBackOnline.Raise();
}

// The answer goes to all listeners of OnLeaderboardUpdated, whereas GetBoard answers its caller
// alone.
void LeagueLeaderboardManager::RefreshLeaderboard() {
    if (!IsInitialized) {
        Log::Warning("{0}RefreshLeaderboard called but leaderboard is not initialized yet.", Tag);
        return;
    }
    const std::weak_ptr<int> life = _life;
    _leaderboard->GetLeaderboard(
        [life](const std::shared_ptr<LeaderboardContainer>& container) {
            if (!life.expired()) OnLeaderboardUpdated.Raise(container);
        },
        [life](const std::string& message) {
            if (!life.expired()) ReportError("GetLeaderboard failed: ", message);
        });
}

void LeagueLeaderboardManager::GetGlobalLeaderboard(OnRecords onResponse, OnText onError) {
    GetBoard(LeaderboardType::Global, std::move(onResponse), std::move(onError));
}

void LeagueLeaderboardManager::GetLocalLeaderboard(OnRecords onResponse, OnText onError) {
    GetBoard(LeaderboardType::Local, std::move(onResponse), std::move(onError));
}

void LeagueLeaderboardManager::GetBoard(LeaderboardType type, OnRecords onResponse, OnText onError) {
    if (!IsInitialized) {
        if (onError) onError("Leaderboard not initialized");
        return;
    }
    const bool local = type == LeaderboardType::Local;
    // These callbacks use only what they captured and so skip the life test; a caller's callbacks
    // must guard their own owner.
    _leaderboard->GetLeaderboard(
        [local, onResponse](const std::shared_ptr<LeaderboardContainer>& container) {
            const std::shared_ptr<LeaderboardRecords> board =
                container ? (local ? container->local : container->global) : nullptr;
            // A missing container or board is answered with an empty list through onResponse, not
            // as an error.
            if (onResponse) onResponse(board ? board->GetRecords() : BoardList());
        },
        [local, onError](const std::string& message) {
            Log::Error("{0}{1}{2}", Tag,
                       local ? "GetLocalLeaderboard failed: " : "GetGlobalLeaderboard failed: ", message);
            if (onError) onError(message);
        });
}

std::optional<BoardPlayer> LeagueLeaderboardManager::GetSelfBoardPlayer() {
    if (!IsInitialized) {
        Log::Warning("{0}GetSelfBoardPlayer called but leaderboard is not initialized.", Tag);
        return std::nullopt;
    }
    return _leaderboard->GetBoardPlayer();
}

bool LeagueLeaderboardManager::IsUnlockedAndEnabled() const {
    // The unlock level itself counts: with UnlockLevel 20, level 19 is refused and level 20
    // passes. The board need not be initialized for this.
    return IsEnabled && PlayerData::LevelNumber() >= UnlockLevel;
}

int LeagueLeaderboardManager::CurrentLeagueIndex() {
    const Ref<LeagueManager> league = LeagueManager::Instance();
    // Index 0 also stands for a missing league manager, so it does not prove that there is a
    // league.
    return league ? league->CurrentLeagueIndex() : 0;
}

bool LeagueLeaderboardManager::IsOnline() {
    const Ref<LeagueManager> league = LeagueManager::Instance();
    return league && league->IsOnline();
}

void LeagueLeaderboardManager::Debug_RefreshLeaderboard() {
    Log::Info("[LeagueLeaderboardManager Debug] RefreshLeaderboard() via ContextMenu.");
    RefreshLeaderboard();
}

void LeagueLeaderboardManager::Debug_PrintSelfBoardPlayer() {
    const std::optional<BoardPlayer> self = GetSelfBoardPlayer();
    // Empty both before the board is ready and when it holds no row for the player; the warning
    // logged above tells the first case apart.
    if (!self) {
        Log::Info("[LeagueLeaderboardManager Debug] Self BoardPlayer is null.");
        return;
    }
    Log::Info("[LeagueLeaderboardManager Debug] Self => name={0}, country={1}, score={2}, socialId={3}",
              self->playerName, self->country, self->score, self->socialId);
}

void LeagueLeaderboardManager::Debug_AddScoreToLeaderboard() {
    Log::Info("[LeagueLeaderboardManager Debug] AddScoreToLeaderboard called manually via ContextMenu.");
    // Raises the real board score but not the league points, so a later sync takes it back: 100
    // points against 101 sends -1.
    AddLeaguePointsToLeaderboard(1);
}

}  // namespace vintral
