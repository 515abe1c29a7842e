/*
 * Sends the tournament requests and keeps the stored lists, boards and score queues in step with
 * the answers. The operations build a body and return a routine that reports through callbacks;
 * the repository starts that routine, stores a usable list or board and then hands it on. When a
 * list or board cannot be had, the caller gets the stored copy instead. Scores take the opposite
 * path: they are queued in the store first, sent after the commit, and removed once they are
 * answered or the run turns out to have ended. Two sets in memory, one of runs being flushed and
 * one of score dates on their way, keep a flush from overlapping another flush or a single send.
 */
#include "game/social/tournament/TournamentRepository.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/Static.h"
#include "engine/store/Store.h"
#include "game/social/tournament/TournamentDataStore.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteConfig.h"
#include "services/publisher/Utils.h"

namespace vintral {

using namespace engine;
using OlvendSDK::GenericNetworkManager;
using OlvendSDK::GenericResponse;
using OlvendSDK::OlvendLog::Log;
using OlvendSDK::OlvendLog::LogError;

namespace {

constexpr std::string_view Tag = "TOURNAMENT";

/// The runs whose queue is on its way, so that a second flush of a run waits for the first to be answered.
Static<std::set<std::pair<int, int>>> flushing;
/// The dates of the single scores that are queued and on their way, which a flush leaves to their own request.
Static<std::set<int64_t>> sending;

// Looked up anew for every request, so a changed remote value counts from the next request on; the
// fallback is for a key without a value.
int Timeout(std::string_view key, int fallback) {
    return OlvendSDK::RemoteConfig::GetInstance().GetInt(key, fallback);
}

/// A reply that the stored one may be replaced by: answered 200 or 201, with a record.
template <class T>
bool HasBody(const GenericResponse<T>& reply) {
    // A 200 without a record fails here as well, so callers may dereference reply.data once this
    // has returned true.
    return (reply.responseCode == 200 || reply.responseCode == 201) && reply.data;
}

// No board at all counts as not ranking the player, the same as a board that lacks the id.
bool Ranks(const std::optional<std::vector<BoardPlayer>>& players, const std::string& socialId) {
    return players &&
           std::ranges::any_of(*players, [&](const BoardPlayer& entry) { return entry.socialId == socialId; });
}

/// A board's answer that may replace the stored board of its run: one that holds a board, and that ranks the player
/// whenever the stored one does, as a player once on a run's board stays on it.
bool ReplacesStoredBoard(const TournamentBoardResponse& answer, const std::optional<TournamentBoardResponse>& stored) {
    if (!answer.boardPlayers) return false;
    const std::string own = Social::Instance().GetPlayer().socialId;
    // The tests run from the cases where nothing can be lost to the one that matters. Without an
    // own id, without a stored board, or with a stored board that lacks the player, any board is
    // accepted. If the stored board ranks the player, the answer must too: a stored board with the
    // player at 50 points is kept when the answer lists only others.
    return own.empty() || !stored || !Ranks(stored->boardPlayers, own) || Ranks(answer.boardPlayers, own);
}

int64_t DeviceSeconds() {
    // Integer division drops the fraction, so 5999 gives 5.
    return OlvendSDK::Utils::Timestamp() / 1000;
}

TournamentDataStore& Data() {
    return TournamentDataStore::Instance();
}

}  // namespace

// Both ends are included: 4002 and 4005 count as ended, 4001 and 4006 do not. The score paths drop
// a run's whole queue on this result, so widening the range would discard scores that could still
// be sent.
bool IsEndedStatus(int64_t status) {
    return status >= 4002 && status <= 4005;
}

// Needs the status and the code together. A 403 with any other code is handled as an ordinary
// error, after which the request may still have been taken.
bool IsNeverJoinedRefusal(int64_t status, int64_t code) {
    return status == 403 && code == NeverJoinedCode;
}

GeneralTournamentRequest::GeneralTournamentRequest() {
    // Without a core the SDK's members keep their initial values, and the copy below then repeats
    // whatever user_id starts with.
    if (const Ref<OlvendSDK::OlvendCore> core = OlvendSDK::OlvendCore::Instance()) {
        FillBaseData(core->GetCurrentSession().start_time);
    }
    // Has to come after the fill, which is what gives user_id its value.
    olvend_id = user_id;
}

// The requests.

template <class T, class Request>
Routine TournamentOps::MakeRequest(const std::string& url, const Request& data, OnReply<T> onResponse, OnText onError,
                                   OnText onRefused) const {
    // Splits the replies once more by status: only 200 and 201 reach onResponse, and any other
    // code becomes an error text. A success may still lack a record, so onResponse has to check
    // reply.data.
    auto answered = [onResponse, onError](const GenericResponse<T>& reply) {
        if (reply.responseCode == 200 || reply.responseCode == 201) {
            if (onResponse) onResponse(reply);
        } else if (onError) {
            onError(reply.errorMessage);
        }
    };
    // Turns a raw failure into a text such as "Error 12: message" and picks who hears it. An
    // operation that passes no onRefused gets every failure through onError.
    auto refused = [onError, onRefused](const http::Response& raw) {
        HandleErrorResponse(raw, [&](int64_t code, const std::string& message) {
            // Only the backend's refusal of a run never joined says that nothing was taken: a gateway's status, a
            // time-out, a rate limit or a server's fault may stand in front of a backend that took the request, as
            // when its answer is lost.
            const OnText& tell = onRefused && IsNeverJoinedRefusal(raw.status, code) ? onRefused : onError;
            if (tell) tell(fmt::format("Error {}: {}", code, message));
        });
    };
    // The body is turned into JSON here, when the routine is made and not when it is started, so a
    // routine held back until a commit sends the values of the moment it was built.
    return GenericNetworkManager<T>().PostWithResponseSocial(url, PrepareBodyJson(data), std::move(answered), onError,
                                                             Timeout("tournament_base_timeout", 30), false,
                                                             std::move(refused));
}

// Posts the general body, which names the player but no run; the two lists below do the same
// against their own paths.
Routine TournamentOps::GetTournaments(OnReply<TournamentsResponse> onResponse, OnText onError) const {
    return MakeRequest<TournamentsResponse>(Paths().TournamentsAll, GeneralTournamentRequest(), std::move(onResponse),
                                            std::move(onError));
}

Routine TournamentOps::GetMyTournaments(OnReply<MyTournamentsResponse> onResponse, OnText onError) const {
    return MakeRequest<MyTournamentsResponse>(Paths().TournamentsMine, GeneralTournamentRequest(),
                                              std::move(onResponse), std::move(onError));
}

Routine TournamentOps::GetMyTournamentResults(OnReply<MyTournamentResultsResponse> onResponse, OnText onError) const {
    return MakeRequest<MyTournamentResultsResponse>(Paths().TournamentsResult, GeneralTournamentRequest(),
                                                    std::move(onResponse), std::move(onError));
}

Routine TournamentOps::GetBoard(int tournamentId, int scheduleId, OnReply<TournamentBoardResponse> onResponse,
                                OnText onError) const {
    return MakeRequest<TournamentBoardResponse>(Paths().TournamentGetBoardEp,
                                                TournamentRequest(tournamentId, scheduleId), std::move(onResponse),
                                                std::move(onError));
}

Routine TournamentOps::JoinTournament(int tournamentId, int scheduleId, int segmentId,
                                      OnReply<TournamentJoinResponse> onResponse, OnText onError) const {
    return MakeRequest<TournamentJoinResponse>(Paths().TournamentJoinEp,
                                               TournamentJoinRequest(tournamentId, scheduleId, segmentId),
                                               std::move(onResponse), std::move(onError));
}

// The one operation here that passes onRefused on, so its caller can tell a claim that was surely
// not taken from one whose fate is unknown.
Routine TournamentOps::ClaimTournament(int tournamentId, int scheduleId, OnReply<TournamentFinishResponse> onResponse,
                                       OnText onError, OnText onRefused) const {
    return MakeRequest<TournamentFinishResponse>(Paths().TournamentClaimEp,
                                                 TournamentFinishRequest(tournamentId, scheduleId),
                                                 std::move(onResponse), std::move(onError), std::move(onRefused));
}

Routine TournamentOps::AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> updates,
                                OnReply<Json> onResponse, OnText onError) const {
    return MakeRequest<Json>(Paths().TournamentAddMatchEp,
                             TournamentAddMatchRequest(tournamentId, scheduleId, std::move(updates)),
                             std::move(onResponse), std::move(onError));
}

Routine TournamentOps::ListMatches(int tournamentId, int scheduleId,
                                   OnReply<std::vector<TournamentMatchItem>> onResponse, OnText onError) const {
    return MakeRequest<std::vector<TournamentMatchItem>>(Paths().TournamentListMatchesEp,
                                                         TournamentListMatchesRequest(tournamentId, scheduleId),
                                                         std::move(onResponse), std::move(onError));
}

// Goes past MakeRequest so that the caller receives the raw failed response: it needs the status
// to tell an ended run, which an error text would hide. The date goes into the body as the score's
// identity.
Routine TournamentOps::AddScore(int score, int tournamentId, int scheduleId, int timeout,
                                OnReply<TournamentAddScoreResponse> onResponse, OnText onError, OnRaw onFailedResponse,
                                int64_t date) const {
    return GenericNetworkManager<TournamentAddScoreResponse>().PostWithResponseSocial(
        Paths().TournamentAddScoreEp, PrepareBodyJson(TournamentAddScoreRequest(tournamentId, scheduleId, score, date)),
        std::move(onResponse), std::move(onError), timeout, false, std::move(onFailedResponse));
}

// As with the single score, the raw failure is handed to the caller, which decides by its status
// whether the queue is kept or dropped.
Routine TournamentOps::AddScores(int tournamentId, int scheduleId, std::vector<PlayerScore> scores, int timeout,
                                 OnReply<TournamentBulkAddScoresResponse> onResponse, OnText onError,
                                 OnRaw onFailedResponse) const {
    return GenericNetworkManager<TournamentBulkAddScoresResponse>().PostWithResponseSocial(
        Paths().TournamentAddScoresEp,
        PrepareBodyJson(TournamentAddScoresRequest(tournamentId, scheduleId, std::move(scores))), std::move(onResponse),
        std::move(onError), timeout, false, std::move(onFailedResponse));
}

// onError is given both to the check, for an unhealthy answer, and to Start, for a routine that
// fails; hence it is copied and not moved.
void TournamentOps::TournamentHealthCheck(std::function<void()> onSuccess, std::function<void()> onError) const {
    Start(CheckServerHealth(std::move(onSuccess), onError), [onError](const std::string&) {
        if (onError) onError();
    });
}

Routine TournamentOps::CheckServerHealth(std::function<void()> onSuccess, std::function<void()> onError) const {
    return HealthCheck(Paths().HealthCheckEp, Timeout("tournament_health_check_timeout", 5),
                       [onSuccess, onError](bool isHealthy, const std::string& detail) {
                           // The caller's callback runs before the log line on both branches, so
                           // whatever it logs itself comes first.
                           if (isHealthy) {
                               if (onSuccess) onSuccess();
                               Log(Tag, "Server is healthy: " + detail);
                           } else {
                               if (onError) onError();
                               LogError(Tag, "Server health check failed: " + detail);
                           }
                       });
}

Routine TournamentManagerOps::GetTournamentInitialConfig(TournamentOps::OnReply<TournamentInitResponse> onResponse,
                                                         OnText onError) const {
    return GenericNetworkManager<TournamentInitResponse>().PostWithResponseSocial(
        Paths().TournamentInit, PrepareBodyJson(GeneralTournamentRequest()), std::move(onResponse), std::move(onError),
        0);
}

// The repository.

void TournamentRepository::GetTournaments(std::function<void(const TournamentsResponse&, bool)> onResponse) {
    // Serves every way of getting no usable list. The nested value_or calls turn both a missing
    // record and a record without a list into an empty list, so the caller always finds a list
    // here. The false marks it as not coming from the backend.
    auto fallBack = [onResponse](const std::string&) {
        TournamentsResponse stored;
        stored.tournaments =
            Data().GetTournaments().value_or(TournamentsResponse()).tournaments.value_or(std::vector<TournamentData>());
        // The device's clock stands in, as no answer brought a server time; the flag passed along
        // lets the caller keep this value out of its estimate of the backend's clock.
        stored.serverTime = DeviceSeconds();
        if (onResponse) onResponse(stored, false);
    };
    auto answered = [onResponse, fallBack](const GenericResponse<TournamentsResponse>& reply) {
        if (!HasBody(reply)) return fallBack("");
        // Stored before the callback runs, so code called from there that reads the store already
        // sees the new list.
        Data().SetTournaments(*reply.data);
        if (onResponse) onResponse(*reply.data, true);
    };
    // The fallback is passed twice: to the operation for a failed request, and to Start for a
    // routine that fails. That is why it is copied into the first place.
    GenericResponseOps::Start(_tournamentOps.GetTournaments(std::move(answered), fallBack), fallBack);
}

void TournamentRepository::GetMyTournaments(std::function<void(const MyTournamentsResponse&)> onResponse) {
    // Works like the fallback of the full list, but the callback has no flag, so the caller cannot
    // tell a stored list from a fresh one.
    auto fallBack = [onResponse](const std::string&) {
        MyTournamentsResponse stored;
        stored.myTournamentIds = Data()
                                     .GetMyTournamentsResponse()
                                     .value_or(MyTournamentsResponse())
                                     .myTournamentIds.value_or(std::vector<TournamentAndScheduleId>());
        if (onResponse) onResponse(stored);
    };
    auto answered = [onResponse, fallBack](const GenericResponse<MyTournamentsResponse>& reply) {
        if (!HasBody(reply)) return fallBack("");
        Data().SetMyTournamentsResponse(*reply.data);
        if (onResponse) onResponse(*reply.data);
    };
    GenericResponseOps::Start(_tournamentOps.GetMyTournaments(std::move(answered), fallBack), fallBack);
}

void TournamentRepository::GetMyTournamentResults(std::function<void(const MyTournamentResultsResponse&)> onResponse) {
    // Without an answer, the finished runs stored last are given, or an empty list if there are
    // none.
    auto fallBack = [onResponse](const std::string&) {
        MyTournamentResultsResponse stored;
        stored.myTournamentResults = Data()
                                         .GetMyTournamentResults()
                                         .value_or(MyTournamentResultsResponse())
                                         .myTournamentResults.value_or(std::vector<TournamentData>());
        if (onResponse) onResponse(stored);
    };
    auto answered = [onResponse, fallBack](const GenericResponse<MyTournamentResultsResponse>& reply) {
        if (!HasBody(reply)) return fallBack("");
        Data().SetMyTournamentResults(*reply.data);
        if (onResponse) onResponse(*reply.data);
    };
    GenericResponseOps::Start(_tournamentOps.GetMyTournamentResults(std::move(answered), fallBack), fallBack);
}

void TournamentRepository::GetBoard(int tournamentId, int scheduleId,
                                    std::function<void(const TournamentBoardResponse&, bool)> onResponse) {
    // Gives the board stored for this very run, or an empty one, flagged false because it did not
    // come from this request.
    auto fallBack = [tournamentId, scheduleId, onResponse](const std::string&) {
        TournamentBoardResponse stored;
        stored.boardPlayers = Data()
                                  .GetTournamentBoardResponse(tournamentId, scheduleId)
                                  .value_or(TournamentBoardResponse())
                                  .boardPlayers.value_or(std::vector<BoardPlayer>());
        if (onResponse) onResponse(stored, false);
    };
    auto answered = [tournamentId, scheduleId, onResponse,
                     fallBack](const GenericResponse<TournamentBoardResponse>& reply) {
        // The order matters: HasBody has to come first, since the second test dereferences
        // reply.data. An answer that would take the player off a board already ranking them is
        // treated like a failure, so the stored board is both kept and returned.
        if (!HasBody(reply) ||
            !ReplacesStoredBoard(*reply.data, Data().GetTournamentBoardResponse(tournamentId, scheduleId))) {
            return fallBack("");
        }
        Data().SetTournamentBoardResponse(tournamentId, scheduleId, *reply.data);
        if (onResponse) onResponse(*reply.data, true);
    };
    GenericResponseOps::Start(_tournamentOps.GetBoard(tournamentId, scheduleId, std::move(answered), fallBack),
                              fallBack);
}

void TournamentRepository::JoinTournament(int tournamentId, int scheduleId, int segmentId,
                                          std::function<void(const std::optional<TournamentJoinResponse>&)> onResponse,
                                          GenericResponseOps::OnText onError) {
    // Hands the record on as it came, possibly none, and stores nothing: keeping the joined run or
    // its board is up to the caller.
    auto answered = [onResponse](const GenericResponse<TournamentJoinResponse>& reply) {
        if (onResponse) onResponse(reply.data);
    };
    GenericResponseOps::Start(
        _tournamentOps.JoinTournament(tournamentId, scheduleId, segmentId, std::move(answered), onError), onError);
}

void TournamentRepository::ClaimTournament(
    int tournamentId, int scheduleId, std::function<void(const std::optional<TournamentFinishResponse>&)> onResponse,
    GenericResponseOps::OnText onError, GenericResponseOps::OnText onRefused) {
    auto answered = [onResponse](const GenericResponse<TournamentFinishResponse>& reply) {
        if (onResponse) onResponse(reply.data);
    };
    // As a score does, the claim goes out once the step that asked for it is committed: a caller that marks it in
    // flight in that step finds the mark after a kill whenever the backend may have taken it.
    auto request = std::make_shared<Routine>(
        _tournamentOps.ClaimTournament(tournamentId, scheduleId, std::move(answered), onError, std::move(onRefused)));
    // The routine sits behind a shared pointer so that the callback can be copied while still
    // owning it. It is moved out when the callback runs, so the callback is good for one run only.
    Store::AfterCommit([request, onError] { GenericResponseOps::Start(std::move(*request), onError); });
}

void TournamentRepository::AddMatch(int tournamentId, int scheduleId, std::vector<ScoreUpdate> updates,
                                    std::function<void()> onSuccess, GenericResponseOps::OnText onError) {
    // The body of the answer is ignored; that the match was accepted is all the caller learns.
    auto answered = [onSuccess](const GenericResponse<Json>&) {
        if (onSuccess) onSuccess();
    };
    GenericResponseOps::Start(
        _tournamentOps.AddMatch(tournamentId, scheduleId, std::move(updates), std::move(answered), onError), onError);
}

void TournamentRepository::ListMatches(int tournamentId, int scheduleId,
                                       std::function<void(const std::vector<TournamentMatchItem>&)> onResponse,
                                       GenericResponseOps::OnText onError) {
    auto answered = [onResponse](const GenericResponse<std::vector<TournamentMatchItem>>& reply) {
        // An answer without a body arrives as an empty list, so the caller needs no separate case
        // for it.
        if (onResponse) onResponse(reply.data.value_or(std::vector<TournamentMatchItem>()));
    };
    GenericResponseOps::Start(_tournamentOps.ListMatches(tournamentId, scheduleId, std::move(answered), onError),
                              onError);
}

void TournamentRepository::AddScore(int tournamentId, int scheduleId, int score, std::function<void(int)> onSuccess,
                                    GenericResponseOps::OnText onError) {
    // The score is queued under its date in the step that makes it, with the win, and goes out only once that step is
    // committed: a kill before the commit takes back the win and the score together, and one after it leaves the
    // score queued, to be sent again under the same date, which the backend knows again if it took it already.
    const int64_t date = Data().NextScoreDate(tournamentId, scheduleId);
    Data().SaveOfflineScore(tournamentId, scheduleId, score, date);
    // Marks the score as on its way before anything is sent, so that a flush starting meanwhile
    // leaves it out. The mark lives in memory only: after a restart it is gone and the queued
    // score goes out with the next flush.
    sending->insert(date);
    // Handles a request without a clear outcome. The score stays queued, the mark is lifted so
    // that a flush may take it, and the caller is told of success with the score as sent, because
    // it will still be delivered later.
    auto kept = [score, date, onSuccess](const std::string&) {
        sending->erase(date);
        if (onSuccess) onSuccess(score);
    };
    auto answered = [tournamentId, scheduleId, score, date,
                     onSuccess](const GenericResponse<TournamentAddScoreResponse>& reply) {
        sending->erase(date);
        // Removes just this date from the run's queue; other scores waiting there are untouched.
        Data().DropOfflineScore(tournamentId, scheduleId, date);
        // A success without a body is a success: the backend took the score as it was sent.
        if (onSuccess) onSuccess(reply.data ? reply.data->addedScore : score);
    };
    // Separates a final refusal from a passing one. A 500 leads to kept, so the score waits in the
    // queue and the caller sees success; a 4003 means the run has ended, and the caller gets
    // onError instead.
    auto refused = [tournamentId, scheduleId, date, onError, kept](const http::Response& raw) {
        if (!IsEndedStatus(raw.status)) return kept("");
        sending->erase(date);
        // Drops the whole queue of the run, not just this score, since no other score of an ended
        // run would be taken either.
        Data().DeleteOfflineScores(tournamentId, scheduleId);
        if (onError) onError("Tournament has ended");
    };
    auto request = std::make_shared<Routine>(
        _tournamentOps.AddScore(score, tournamentId, scheduleId, Timeout("tournament_add_score_timeout", 5),
                                std::move(answered), kept, std::move(refused), date));
    // kept is also given to Start, so a routine that fails still lifts the mark; otherwise every
    // later flush in this process would pass the score over.
    Store::AfterCommit([request, kept] { GenericResponseOps::Start(std::move(*request), kept); });
}

void TournamentRepository::SyncOfflineScores(int tournamentId, int scheduleId) {
    const std::pair run{tournamentId, scheduleId};
    // The dates would let a repeated send be recognised, but two flushes at once would both
    // rewrite the queue on their answers. The second call returns without effect, and a later
    // flush picks up what is left.
    if (flushing->contains(run)) return;
    std::vector<TournamentDataStore::OfflineScore> queued = Data().GetOfflineScores(tournamentId, scheduleId);
    // Filters only this local copy. A score being sent by itself stays in the stored queue, and
    // its own answer removes it.
    std::erase_if(queued, [](const auto& entry) { return sending->contains(entry.Timestamp); });
    // Returns before the run is marked: with nothing to send, no answer would come to lift the
    // mark.
    if (queued.empty()) return;
    std::vector<PlayerScore> scores;
    // The time at which a score was queued becomes its Date, so a score first sent by itself goes
    // out again under the same identity.
    for (const auto& entry : queued) scores.emplace_back(entry.Score, entry.Timestamp, false);
    flushing->insert(run);

    // Only what was sent leaves the queue: a score queued while the request was out waits for the next flush.
    auto dropSent = [tournamentId, scheduleId, queued] {
        // Reads the queue afresh, as it may have grown. If 10 at time 100 and 20 at time 101 were
        // sent and 30 at time 102 was queued meanwhile, the loop leaves just the 30.
        std::vector<TournamentDataStore::OfflineScore> left = Data().GetOfflineScores(tournamentId, scheduleId);
        for (const auto& sent : queued) {
            const auto found = std::ranges::find_if(left, [&](const auto& entry) {
                return entry.Score == sent.Score && entry.Timestamp == sent.Timestamp;
            });
            // Erases one entry for each one sent, and tolerates an entry that has already left the
            // queue.
            if (found != left.end()) left.erase(found);
        }
        Data().DeleteOfflineScores(tournamentId, scheduleId);
        // The queue was deleted as a whole, so what is left is put back one by one, in its old
        // order. With nothing left the loop does not run and the run has no queue any more.
        for (const auto& entry : left) {
            std::vector<TournamentDataStore::OfflineScore> kept = Data().GetOfflineScores(tournamentId, scheduleId);
            kept.push_back(entry);
            TournamentDataStore::Save(Data().GetOfflineScoresKey(tournamentId, scheduleId), kept);
        }
    };
    // Any answer that arrives here counts the whole batch as taken; the added score in its body is
    // not looked at.
    auto answered = [run, dropSent](const GenericResponse<TournamentBulkAddScoresResponse>&) {
        flushing->erase(run);
        dropSent();
    };
    // Leaves the queue as it was, so the next flush sends the same scores with the same dates.
    auto failed = [run, tournamentId](const std::string& error) {
        flushing->erase(run);
        LogError(Tag, fmt::format("Failed to sync scores for Tournament {}: {}", tournamentId, error));
    };
    auto refused = [run, tournamentId, scheduleId](const http::Response& raw) {
        flushing->erase(run);
        // An ended run loses its whole queue, including scores added while the request was out.
        // Any other status only lifts the mark and leaves the scores for another try.
        if (IsEndedStatus(raw.status)) Data().DeleteOfflineScores(tournamentId, scheduleId);
    };
    // As a single score does, the queue goes out once what the step has queued is committed.
    auto request = std::make_shared<Routine>(_tournamentOps.AddScores(tournamentId, scheduleId, std::move(scores),
                                                                      Timeout("tournament_add_scores_timeout", 5),
                                                                      std::move(answered), failed, std::move(refused)));
    // failed goes to Start as well, so that a routine that breaks off still lifts the run's mark;
    // a mark left behind would block each later flush of this run.
    Store::AfterCommit([request, failed] { GenericResponseOps::Start(std::move(*request), failed); });
}

}  // namespace vintral
