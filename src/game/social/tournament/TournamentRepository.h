#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/social/GenericResponseOps.h"
#include "game/social/Social.h"
#include "game/social/tournament/TournamentRecords.h"

namespace vintral {

/// Builds each tournament request and picks its address.
class TournamentOps : public GenericResponseOps {
public:
    template <class T>
    using OnReply = std::function<void(const OlvendSDK::GenericResponse<T>&)>;

    engine::Routine GetTournaments(OnReply<TournamentsResponse> onResponse, OnText onError) const;
    engine::Routine GetMyTournaments(OnReply<MyTournamentsResponse> onResponse, OnText onError) const;
    engine::Routine GetMyTournamentResults(OnReply<MyTournamentResultsResponse> onResponse, OnText onError) const;
    engine::Routine GetBoard(int tournamentId, int scheduleId, OnReply<TournamentBoardResponse> onResponse,
                             OnText onError) const;
    engine::Routine JoinTournament(int tournamentId, int scheduleId, int segmentId,
                                   OnReply<TournamentJoinResponse> onResponse, OnText onError) const;
    engine::Routine ClaimTournament(int tournamentId, int scheduleId, OnReply<TournamentFinishResponse> onResponse,
                                    OnText onError, OnText onRefused = {}) const;
    engine::Routine AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> updates,
                             OnReply<engine::Json> onResponse, OnText onError) const;
    engine::Routine ListMatches(int tournamentId, int scheduleId, OnReply<std::vector<TournamentMatchItem>> onResponse,
                                OnText onError) const;
    /// `date` is the score's identity (`TournamentAddScoreRequest::Date`).
    engine::Routine AddScore(int score, int tournamentId, int scheduleId, int timeout,
                             OnReply<TournamentAddScoreResponse> onResponse, OnText onError, OnRaw onFailedResponse,
                             int64_t date = 0) const;
    engine::Routine AddScores(int tournamentId, int scheduleId, std::vector<PlayerScore> scores, int timeout,
                              OnReply<TournamentBulkAddScoresResponse> onResponse, OnText onError,
                              OnRaw onFailedResponse) const;
    /// Starts the health check of the server's root on the SDK's core object.
    void TournamentHealthCheck(std::function<void()> onSuccess, std::function<void()> onError) const;
    /// The health check itself, which logs its outcome after telling it.
    engine::Routine CheckServerHealth(std::function<void()> onSuccess, std::function<void()> onError) const;

private:
    /// `onRefused`, when given, has the backend's refusals that say the player never joined the run
    /// (`IsNeverJoinedRefusal`) in place of `onError`.
    template <class T, class Request>
    engine::Routine MakeRequest(const std::string& url, const Request& data, OnReply<T> onResponse, OnText onError,
                                OnText onRefused = {}) const;
};

/// The start-up configuration of the tournaments; no caller asks for it.
class TournamentManagerOps : public SocialOps {
public:
    engine::Routine GetTournamentInitialConfig(TournamentOps::OnReply<TournamentInitResponse> onResponse,
                                               OnText onError) const;
};

/// Carries the tournament requests: the list and board queries never fail, as they fall back to the last stored
/// reply, and a score is never lost to a bad connection, as it is queued and counted.
class TournamentRepository {
public:
    /// `fromBackend` is false for the stored list that stands in for an answer that did not come or could not be read.
    void GetTournaments(std::function<void(const TournamentsResponse&, bool fromBackend)> onResponse);
    void GetMyTournaments(std::function<void(const MyTournamentsResponse&)> onResponse);
    void GetMyTournamentResults(std::function<void(const MyTournamentResultsResponse&)> onResponse);
    /// `fromBackend` is false for the stored board, or the empty one, that stands in for the backend's.
    void GetBoard(int tournamentId, int scheduleId,
                  std::function<void(const TournamentBoardResponse&, bool fromBackend)> onResponse);
    void JoinTournament(int tournamentId, int scheduleId, int segmentId,
                        std::function<void(const std::optional<TournamentJoinResponse>&)> onResponse,
                        GenericResponseOps::OnText onError);
    /// `onResponse` has the reply, none when it had no body; `onRefused`, when given, has the backend's refusal of a
    /// run that the player never joined (which no claim can have claimed) in place of `onError`, which then has every
    /// other failure: after those the claim may have been made all the same.
    void ClaimTournament(int tournamentId, int scheduleId,
                         std::function<void(const std::optional<TournamentFinishResponse>&)> onResponse,
                         GenericResponseOps::OnText onError, GenericResponseOps::OnText onRefused = {});
    void AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> updates, std::function<void()> onSuccess,
                  GenericResponseOps::OnText onError);
    void ListMatches(int tournamentId, int scheduleId,
                     std::function<void(const std::vector<TournamentMatchItem>&)> onResponse,
                     GenericResponseOps::OnText onError);
    /// `onSuccess` has the score as counted: the backend's, or the score itself when it was queued.
    void AddScore(int tournamentId, int scheduleId, int score, std::function<void(int)> onSuccess,
                  GenericResponseOps::OnText onError);
    /// Sends the run's queue in one request, unless one of the run's is already on its way.
    void SyncOfflineScores(int tournamentId, int scheduleId);

    const TournamentOps& Ops() const { return _tournamentOps; }

private:
    TournamentOps _tournamentOps;
};

/// The statuses of a score refused because its run has ended.
bool IsEndedStatus(int64_t status);

/// The backend's code of a request for a run that the player has not joined.
inline constexpr int64_t NeverJoinedCode = 2502;
/// The backend's own refusal of a run that the player never joined: 403 with its code. Only that one tells of the
/// run; a gateway's 403 does not.
bool IsNeverJoinedRefusal(int64_t status, int64_t code);

}  // namespace vintral
