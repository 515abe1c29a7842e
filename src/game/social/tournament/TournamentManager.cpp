/*
 * Holds the tournaments on offer and the player's results, and keeps them fresh by polling. Init
 * makes the first fetch, whose completion opens the getters and starts a routine that fetches
 * again after each wait. A fetch asks for the tournament list and, only when that differs from the
 * held one, for the joined runs and the results, then applies all three together. Join and claim
 * events refresh just their own list between polls. Replies may come late, so callbacks check
 * _life before they touch the service, and those of a fetch also check that no newer fetch was
 * applied.
 */
#include "game/social/tournament/TournamentManager.h"

#include "engine/core/Saturating.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "game/social/tournament/TournamentDataStore.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteConfig.h"

namespace vintral {

using namespace engine;
using OlvendSDK::OlvendLog::LogError;

namespace {

Static<std::unique_ptr<TournamentManagerService>> service;

// The pointer leads into the list passed in, so it is good only while that list lives unchanged.
const TournamentData* FindById(const std::vector<TournamentData>& list, int tournamentId) {
    const auto found =
        std::ranges::find_if(list, [&](const TournamentData& data) { return data.tournamentID == tournamentId; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

TournamentManagerService& TournamentManager::Service() {
    // The first call builds the service, and with it the subscriptions to the join and claim
    // events.
    if (!*service) *service = std::make_unique<TournamentManagerService>();
    return **service;
}

TournamentManagerService::TournamentManagerService() {
    const auto& remote = OlvendSDK::RemoteConfig::GetInstance();
    // Read once as the service is built, in seconds; the polling routine uses these values without
    // asking the remote config again.
    _config.CheckInterval = remote.GetFloat("tournament_update_interval", 30);
    _config.EndingSoonInterval = remote.GetFloat("tournament_ending_soon_update_interval", 5);
    Tournament::OnTournamentJoined.Subscribe(this, [this] { HandleTournamentJoined(); });
    TournamentResult::OnTournamentClaimed.Subscribe(
        this, [this](int tournamentId, int scheduleId) { HandleTournamentClaimed(tournamentId, scheduleId); });
}

TournamentManagerService::~TournamentManagerService() = default;

void TournamentManagerService::Init(std::function<void()> onInitialized) {
    FetchTournamentData(true, [this, onInitialized] {
        // Set before the callback, so that it can already use the getters, and before the routine
        // starts, whose loop ends at once while this is false.
        _isInitialized = true;
        if (onInitialized) onInitialized();
        // Without a core nothing can run the routine, and the first lists are not followed by
        // polling.
        if (const Ref<OlvendSDK::OlvendCore> core = OlvendSDK::OlvendCore::Instance()) {
            core->StartRoutine(UpdateTournamentsRoutine());
        }
    });
}

bool TournamentManagerService::IsInitializedOrLog() const {
    if (!_isInitialized) LogError("SocialTournament", "TournamentManager is not initialized.");
    return _isInitialized;
}

const std::vector<std::shared_ptr<Tournament>>* TournamentManagerService::GetTournaments() {
    // Null means not initialized, while an empty list means no tournaments. The pointer is to the
    // live list, whose content an update replaces, so a caller that waits should hold the
    // shared_ptr of its tournament instead.
    return IsInitializedOrLog() ? &_tournaments : nullptr;
}

std::shared_ptr<Tournament> TournamentManagerService::GetTournamentById(int tournamentId) {
    if (!IsInitializedOrLog()) return nullptr;
    for (const auto& tournament : _tournaments) {
        if (tournament->TournamentId() == tournamentId) return tournament;
    }
    return nullptr;
}

std::shared_ptr<TournamentResult> TournamentManagerService::GetTournamentResultById(int tournamentId) {
    if (!IsInitializedOrLog()) return nullptr;
    std::shared_ptr<TournamentResult> latest;
    for (const auto& result : _results) {
        if (result->TournamentId() != tournamentId) continue;
        // A tournament can have results from several schedules: of 4, 7 and 5, the result of 7 is
        // returned.
        if (!latest || result->TournamentData.scheduleID > latest->TournamentData.scheduleID) latest = result;
    }
    return latest;
}

int64_t TournamentManagerService::GetServerTime() const {
    // The server's time is its answer, which may hold any number.
    return engine::SaturatingAdd(_serverTime, static_cast<int64_t>(Time::Real() - _lastServerTimeUpdateTime));
}

// Unlike GetServerTime, this never rests on a stored reply, and gives nothing until the backend
// has answered with a time.
std::optional<int64_t> TournamentManagerService::GetBackendServerTime() const {
    if (!_backendServerTime) return std::nullopt;
    return engine::SaturatingAdd(*_backendServerTime, static_cast<int64_t>(Time::Real() - _backendServerTimeStamp));
}

void TournamentManagerService::IsOnline(std::function<void(bool)> onResult) {
    _tournamentOps.TournamentHealthCheck(
        [onResult] {
            if (onResult) onResult(true);
        },
        [onResult] {
            if (onResult) onResult(false);
        });
}

void TournamentManagerService::StampServerTime(int64_t time) {
    // Time and stamp must change together: a new time beside the old stamp would count the seconds
    // between the two stamps twice.
    _serverTime = time;
    _lastServerTimeUpdateTime = Time::Real();
}

void TournamentManagerService::FetchTournamentData(bool isInitialFetch, std::function<void()> onComplete) {
    // Chains are numbered as they start. Once 5 is applied, a late reply of 4 is dropped, while 5
    // and 6 go on; merely starting a newer fetch does not make an older one stale.
    const int64_t fetch = ++_fetchCount;
    // The callbacks hold a plain pointer to the service, so isCurrent must find this handle alive
    // before it reads _appliedFetch through that pointer.
    const std::weak_ptr<int> life = _life;
    // A reply of a chain older than one already applied is stale: the newer one has the lists.
    const auto isCurrent = [this, life, fetch] { return life.lock() && fetch >= _appliedFetch; };
    _tournamentRepository.GetTournaments([=, this](const TournamentsResponse& reply, bool fromBackend) {
        if (!isCurrent()) return;
        // A stored reply carries the time at which it was once given, so it must not set the
        // backend's clock; a time of 0 or less counts as none.
        if (fromBackend && reply.serverTime > 0) {
            _backendServerTime = reply.serverTime;
            _backendServerTimeStamp = Time::Real();
        }
        // An absent list reads as an empty one, so the tournaments held until now then count as
        // gone.
        const std::vector<TournamentData> fresh = reply.tournaments.value_or(std::vector<TournamentData>());
        if (!CheckTournamentStates(fresh)) {
            // Nothing differs, so the held objects stay and only the clock moves on. onComplete
            // still has to run, or Init would never finish when the first list is empty.
            _appliedFetch = fetch;
            StampServerTime(reply.serverTime);
            if (onComplete) onComplete();
            SyncOfflineScores(fromBackend);
            return;
        }
        const int64_t time = reply.serverTime;
        _tournamentRepository.GetMyTournaments([=, this](const MyTournamentsResponse& joined) {
            if (!isCurrent()) return;
            // The joined runs are copied into this callback, because they are applied only after
            // the results have come as well. Until then the held lists stay as they were, so no
            // reader sees new tournaments beside old results.
            _tournamentRepository.GetMyTournamentResults([=, this](const MyTournamentResultsResponse& results) {
                if (!isCurrent()) return;
                _appliedFetch = fetch;
                // Must come before ApplyJoined, which sets the flags of the tournaments now held
                // and asks for their boards.
                UpdateTournamentState(fresh, time);
                ApplyJoined(joined, true);
                ApplyResults(results);
                // The first fetch raises nothing, as Init's own callback tells of it.
                if (!isInitialFetch) OnTournamentsUpdated.Raise();
                if (onComplete) onComplete();
            });
        });
        // Stands outside the nested callbacks, so queued scores do not depend on the two further
        // replies.
        SyncOfflineScores(fromBackend);
    });
}

// The order of the lists does not matter. The first pass finds a held tournament that is gone, the
// second one that is new or changed; neither pass alone would see both.
bool TournamentManagerService::CheckTournamentStates(const std::vector<TournamentData>& fresh) const {
    for (const auto& tournament : _tournaments) {
        if (!FindById(fresh, tournament->TournamentId())) return true;
    }
    for (const TournamentData& data : fresh) {
        const auto current = std::ranges::find_if(
            _tournaments, [&](const auto& tournament) { return tournament->TournamentId() == data.tournamentID; });
        if (current == _tournaments.end() || !AreTournamentDatasEqual((*current)->TournamentData, data)) return true;
    }
    return false;
}

void TournamentManagerService::UpdateTournamentState(const std::vector<TournamentData>& fresh, int64_t time) {
    for (const auto& tournament : _tournaments) {
        if (!FindById(fresh, tournament->TournamentId())) {
            // The tournament leaves the list below, but a holder may still have the object: as
            // completed it refuses joins and scores and has 0 seconds left.
            tournament->TournamentData.tournamentState = TournamentState::Completed;
        }
    }
    std::vector<std::shared_ptr<Tournament>> replacement;
    for (const TournamentData& data : fresh) {
        const auto current = std::ranges::find_if(
            _tournaments, [&](const auto& tournament) { return tournament->TournamentId() == data.tournamentID; });
        if (current == _tournaments.end()) {
            replacement.push_back(std::make_shared<Tournament>(data));
            continue;
        }
        // Another schedule is another run, which the player has not joined yet. The comparison
        // must come before the new data overwrites the old schedule id.
        if ((*current)->TournamentData.scheduleID != data.scheduleID) (*current)->HasJoined = false;
        (*current)->TournamentData = data;
        replacement.push_back(*current);
    }
    _tournaments = std::move(replacement);
    StampServerTime(time);
}

void TournamentManagerService::ApplyJoined(const MyTournamentsResponse& joined, bool fetchEveryBoard) {
    const std::vector<TournamentAndScheduleId> runs =
        joined.myTournamentIds.value_or(std::vector<TournamentAndScheduleId>());
    // An answer without runs leaves each HasJoined as it was, so it does not clear a flag that
    // Join has set.
    if (runs.empty()) return;
    bool isAnyJoined = false;
    for (const auto& tournament : _tournaments) {
        // Both ids have to match: a joined run of tournament 12 at schedule 3 does not mark the
        // same tournament at schedule 4.
        tournament->HasJoined = std::ranges::any_of(runs, [&](const TournamentAndScheduleId& run) {
            return run.tournamentId == tournament->TournamentId() &&
                   run.scheduleId == tournament->TournamentData.scheduleID;
        });
        isAnyJoined = isAnyJoined || tournament->HasJoined;
    }
    if (!isAnyJoined) return;
    for (const auto& tournament : _tournaments) {
        if (!tournament->HasJoined) continue;
        tournament->GetBoard({});
        // A full fetch asks for the board of each joined tournament, while a refresh after a join
        // stops at the first joined one in the list.
        if (!fetchEveryBoard) break;
    }
}

void TournamentManagerService::ApplyResults(const MyTournamentResultsResponse& results) {
    std::vector<std::shared_ptr<TournamentResult>> rebuilt;
    for (const TournamentData& data : results.myTournamentResults.value_or(std::vector<TournamentData>())) {
        // Matched by both ids, since one tournament can have several results. A known result keeps
        // its object, so a holder sees the new data.
        const auto existing = std::ranges::find_if(_results, [&](const auto& result) {
            return result->TournamentId() == data.tournamentID && result->TournamentData.scheduleID == data.scheduleID;
        });
        if (existing == _results.end()) {
            rebuilt.push_back(std::make_shared<TournamentResult>(data));
        } else {
            (*existing)->TournamentData = data;
            rebuilt.push_back(*existing);
        }
    }
    // A result missing from the reply leaves the list, though a holder's shared_ptr still keeps
    // the object.
    _results = std::move(rebuilt);
}

Routine TournamentManagerService::UpdateTournamentsRoutine() {
    const std::weak_ptr<int> life = _life;
    // Tested again after each wait. The handle belongs to the routine and can be asked when the
    // service is gone; _isInitialized is read only after it has locked.
    while (life.lock() && _isInitialized) {
        FetchTournamentData(false, {});
        const bool isEndingSoon = std::ranges::any_of(_tournaments, [&](const auto& tournament) {
            // Measured from the last stamped time. With a check interval of 30, a tournament with
            // 20 seconds left shortens the next wait; one with 31 left, or already at its end,
            // does not.
            const int64_t left = tournament->EndTime() - _serverTime;
            return left >= 1 && left <= static_cast<int64_t>(_config.CheckInterval);
        });
        co_await RealSeconds(isEndingSoon ? _config.EndingSoonInterval : _config.CheckInterval);
    }
}

void TournamentManagerService::HandleTournamentJoined() {
    const std::weak_ptr<int> life = _life;
    // Runs outside the numbered fetches, so it neither makes a running chain stale nor is dropped
    // for one; only _life is checked.
    _tournamentRepository.GetMyTournaments([this, life](const MyTournamentsResponse& joined) {
        if (!life.lock()) return;
        ApplyJoined(joined, false);
        OnTournamentsUpdated.Raise();
    });
}

// The ids are not used, because the whole results list is read again.
void TournamentManagerService::HandleTournamentClaimed(int, int) {
    const std::weak_ptr<int> life = _life;
    _tournamentRepository.GetMyTournamentResults([this, life](const MyTournamentResultsResponse& results) {
        if (!life.lock()) return;
        ApplyResults(results);
        OnTournamentsUpdated.Raise();
    });
}

void TournamentManagerService::SyncOfflineScores(bool listIsFromBackend) {
    TournamentDataStore& data = TournamentDataStore::Instance();
    // States are taken from the stored list and not from _tournaments, whose update may still be
    // waiting for the joined runs and the results.
    const std::vector<TournamentData> stored =
        data.GetTournaments().value_or(TournamentsResponse()).tournaments.value_or(std::vector<TournamentData>());
    for (const auto& [tournamentId, scheduleId] : data.GetAllOfflineScoreTournaments()) {
        const auto isThisRun = [&](const TournamentData& run) {
            return run.tournamentID == tournamentId && run.scheduleID == scheduleId;
        };
        const auto listed = std::ranges::find_if(stored, isThisRun);
        if (listed != stored.end() && listed->tournamentState == TournamentState::Running) {
            _tournamentRepository.SyncOfflineScores(tournamentId, scheduleId);
        } else if (listed != stored.end() && listed->tournamentState == TournamentState::Pending) {
            // A run not begun keeps its scores till it runs: a clock that stood ahead at the run's turn and was put
            // right finds the run it scored in so, and the backend refuses its scores as not begun.
            continue;
        } else if (listIsFromBackend || listed != stored.end()) {
            // Reached by a run listed as neither running nor pending, or missing from a list that
            // the backend itself gave. A run missing while the list was not the backend's keeps
            // its queue, since a stored list may be out of date.
            data.DeleteOfflineScores(tournamentId, scheduleId);
        }
    }
}

}  // namespace vintral
