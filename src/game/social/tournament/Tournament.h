#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/social/tournament/TournamentRepository.h"

namespace vintral {

/// One run of a backend tournament, as the last list gave it. The manager changes it in place, so a holder keeps the
/// live object of its tournament across polls. Always held by a shared_ptr: a request keeps its run alive.
class Tournament : public std::enable_shared_from_this<Tournament> {
public:
    static inline engine::Event<> OnTournamentJoined;

    explicit Tournament(vintral::TournamentData data) : TournamentData(std::move(data)) {}

    vintral::TournamentData TournamentData;
    bool HasJoined = false;

    int TournamentId() const { return TournamentData.tournamentID; }
    int64_t StartTime() const { return TournamentData.startDateUnix; }
    int64_t EndTime() const { return TournamentData.endDateUnix; }

    bool IsRunning() const { return TournamentData.tournamentState == TournamentState::Running; }
    /// To the end while running, to the start while pending, by the manager's clock; never below 0.
    int64_t GetRemainingSeconds() const;
    void Join(std::function<void(const std::vector<BoardPlayer>&)> onResponse, GenericResponseOps::OnText onError,
              int segmentId);
    void AddScore(int score, std::function<void()> onResponse, GenericResponseOps::OnText onError);
    void AddMatch(std::vector<ScoreUpdate> scoreUpdates, std::function<void()> onResponse,
                  GenericResponseOps::OnText onError);
    void ListMatches(std::function<void(const std::vector<TournamentMatchItem>&)> onResponse,
                     GenericResponseOps::OnText onError);
    /// The backend's board, else the one stored for the run, else an empty one.
    void GetBoard(std::function<void(const std::vector<BoardPlayer>&)> onResponse);

private:
    TournamentRepository _tournamentRepository;
};

/// A finished run of the player, to read and to claim.
class TournamentResult {
public:
    static inline engine::Event<int, int> OnTournamentClaimed;

    explicit TournamentResult(vintral::TournamentData data) : TournamentData(std::move(data)) {}

    vintral::TournamentData TournamentData;
    int TournamentId() const { return TournamentData.tournamentID; }

    void GetBoard(std::function<void(const std::vector<BoardPlayer>&)> onResponse);
    /// The board that the backend answers with now, none when it does not: no stored board stands in for it.
    void GetBoardFromBackend(std::function<void(const std::vector<BoardPlayer>*)> onResponse);
    /// `onResponse` has the board that the claim's answer gave, or none. `onRefused`, when given, has the backend's
    /// refusal of a run that the player never joined, which no claim can have claimed, in place of `onError`;
    /// `onError` has every other failure, after which the claim may have been made all the same, and the same claim
    /// may be made again.
    void Claim(std::function<void(const std::vector<BoardPlayer>*)> onResponse, GenericResponseOps::OnText onError,
               GenericResponseOps::OnText onRefused = {});

private:
    TournamentRepository _tournamentRepository;
};

}  // namespace vintral
