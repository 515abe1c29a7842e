#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/social/tournament/Tournament.h"

namespace vintral {

/// The tournaments' work: the current runs and the player's finished ones, kept up to date by polling the backend,
/// and an estimate of the backend's clock.
class TournamentManagerService : public engine::Object {
public:
    struct UpdateConfig {
        float CheckInterval = 30;
        float EndingSoonInterval = 5;
    };

    TournamentManagerService();
    ~TournamentManagerService();

    engine::Event<> OnTournamentsUpdated;

    void Init(std::function<void()> onInitialized);
    const std::vector<std::shared_ptr<Tournament>>* GetTournaments();
    std::shared_ptr<Tournament> GetTournamentById(int tournamentId);
    std::shared_ptr<TournamentResult> GetTournamentResultById(int tournamentId);
    int64_t GetServerTime() const;
    /// The backend's own clock: the server time of its last answer to the list, run on by the real-time clock; none
    /// before it has answered. A list that stands in for its answer carries the device's time, which this never takes.
    std::optional<int64_t> GetBackendServerTime() const;
    void IsOnline(std::function<void(bool)> onResult);
    bool IsInitialized() const { return _isInitialized; }
    const std::vector<std::shared_ptr<TournamentResult>>& TournamentResults() const { return _results; }
    /// Sends every queued run's scores while the stored list shows it running, keeps those of a run that it shows not
    /// begun till it runs, and drops the others' queues. A list that stands in for an answer of the backend drops only
    /// the queues of the runs that it shows ended: a run that it lacks may be running still.
    void SyncOfflineScores(bool listIsFromBackend = true);

private:
    void FetchTournamentData(bool isInitialFetch, std::function<void()> onComplete);
    engine::Routine UpdateTournamentsRoutine();
    static bool AreTournamentDatasEqual(const TournamentData& a, const TournamentData& b) { return a == b; }
    bool CheckTournamentStates(const std::vector<TournamentData>& fresh) const;
    void UpdateTournamentState(const std::vector<TournamentData>& fresh, int64_t time);
    void ApplyJoined(const MyTournamentsResponse& joined, bool fetchEveryBoard);
    void ApplyResults(const MyTournamentResultsResponse& results);
    void StampServerTime(int64_t time);
    bool IsInitializedOrLog() const;
    void HandleTournamentJoined();
    void HandleTournamentClaimed(int tournamentId, int scheduleId);

    TournamentRepository _tournamentRepository;
    std::vector<std::shared_ptr<Tournament>> _tournaments;
    std::vector<std::shared_ptr<TournamentResult>> _results;
    int64_t _serverTime = 0;
    bool _isInitialized = false;
    UpdateConfig _config;
    double _lastServerTimeUpdateTime = 0;
    std::optional<int64_t> _backendServerTime;
    double _backendServerTimeStamp = 0;
    TournamentOps _tournamentOps;
    /// Each fetch's number: the replies of a chain older than the latest applied one are dropped.
    int64_t _fetchCount = 0;
    int64_t _appliedFetch = 0;
    std::shared_ptr<int> _life = std::make_shared<int>();
};

/// The game's entry to the backend's tournaments: one service for the process.
namespace TournamentManager {
TournamentManagerService& Service();

inline void Init(std::function<void()> onInitialized) {
    Service().Init(std::move(onInitialized));
}
inline const std::vector<std::shared_ptr<Tournament>>* GetTournaments() {
    return Service().GetTournaments();
}
inline std::shared_ptr<Tournament> GetTournamentById(int id) {
    return Service().GetTournamentById(id);
}
inline std::shared_ptr<TournamentResult> GetTournamentResultById(int id) {
    return Service().GetTournamentResultById(id);
}
inline int64_t GetServerTime() {
    return Service().GetServerTime();
}
inline std::optional<int64_t> GetBackendServerTime() {
    return Service().GetBackendServerTime();
}
inline void IsOnline(std::function<void(bool)> onResult) {
    Service().IsOnline(std::move(onResult));
}
inline engine::Event<>& OnTournamentsUpdated() {
    return Service().OnTournamentsUpdated;
}
}  // namespace TournamentManager

}  // namespace vintral
