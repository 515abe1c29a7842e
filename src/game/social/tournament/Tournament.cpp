/*
 * Turns calls on a live run or a finished one into repository requests that carry the run's
 * tournament and schedule ids, and hands the answers to the caller's callbacks. Calls that depend
 * on the run's state check it first and answer a refusal through onError, with no request made. A
 * reply to Join or Claim also raises a static event, on which the manager's service fetches the
 * matching list anew. Boards arrive as an optional list, which becomes a plain vector, or a null
 * pointer where the caller must tell no board from an empty one.
 */
#include "game/social/tournament/Tournament.h"

#include "engine/core/Saturating.h"
#include "game/social/Social.h"
#include "game/social/tournament/TournamentDataStore.h"
#include "game/social/tournament/TournamentManager.h"

namespace vintral {

using namespace engine;

namespace {

std::vector<BoardPlayer> PlayersOf(const std::optional<std::vector<BoardPlayer>>& players) {
    return players.value_or(std::vector<BoardPlayer>());
}

}  // namespace

int64_t Tournament::GetRemainingSeconds() const {
    const int64_t now = TournamentManager::GetServerTime();
    switch (TournamentData.tournamentState) {
        // With the end at 1000, a clock at 940 gives 60; a clock at 1010 would give -10, which
        // becomes 0. That lasts until a fetched list changes the state.
        case TournamentState::Running: return std::max<int64_t>(0, EndTime() - now);
        case TournamentState::Pending: return std::max<int64_t>(0, StartTime() - now);
        case TournamentState::Completed: break;
    }
    return 0;
}

void Tournament::Join(std::function<void(const std::vector<BoardPlayer>&)> onResponse,
                      GenericResponseOps::OnText onError, int segmentId) {
    if (!IsRunning()) {
        if (onError) onError("Tournament is not in a running state.");
        return;
    }
    _tournamentRepository.JoinTournament(
        TournamentId(), TournamentData.scheduleID, segmentId,
        [self = shared_from_this(), onResponse](const std::optional<TournamentJoinResponse>& reply) {
            // Set before the event and the callback, so that both already find the run joined,
            // even when the reply is empty.
            self->HasJoined = true;
            OnTournamentJoined.Raise();
            if (onResponse) onResponse(reply ? PlayersOf(reply->boardPlayers) : std::vector<BoardPlayer>());
        },
        onError);
}

void Tournament::AddScore(int score, std::function<void()> onResponse, GenericResponseOps::OnText onError) {
    // Taken before the request, because the manager can replace TournamentData in place while it
    // is under way; the stored board's key is built from the ids that the score was sent with.
    const int tournamentId = TournamentId();
    const int scheduleId = TournamentData.scheduleID;
    if (!HasJoined || !IsRunning()) {
        TournamentDataStore::Instance().DeleteOfflineScores(tournamentId, scheduleId);
        if (onError) onError("Cannot add score to this tournament.");
        return;
    }
    _tournamentRepository.AddScore(
        tournamentId, scheduleId, score,
        [self = shared_from_this(), tournamentId, scheduleId, onResponse](int counted) {
            self->GetBoard([tournamentId, scheduleId, counted, onResponse](const std::vector<BoardPlayer>& players) {
                // The own entry shows the score at once, before the backend's next board.
                TournamentBoardResponse board{.boardPlayers = players};
                const std::string own = Social::Instance().GetPlayer().socialId;
                for (BoardPlayer& entry : *board.boardPlayers) {
                    // An empty own id would match entries without an id, so it is made to match
                    // none.
                    if (own.empty() || entry.socialId != own) continue;
                    // An entry of 120 with 30 counted is stored as 150; a sum beyond the type's
                    // range stops at its limit instead of overflowing.
                    entry.score = engine::SaturatingAdd(entry.score, counted);
                    // Saved inside the loop, so a board that lacks the player's entry is not
                    // stored here.
                    TournamentDataStore::Instance().SetTournamentBoardResponse(tournamentId, scheduleId, board);
                }
                // Waits for the board's answer as well as the score's, so a caller that now reads
                // the stored board finds the player's entry already raised.
                if (onResponse) onResponse();
            });
        },
        onError);
}

void Tournament::AddMatch(std::vector<ScoreUpdate> scoreUpdates, std::function<void()> onResponse,
                          GenericResponseOps::OnText onError) {
    if (!HasJoined || !IsRunning()) {
        if (onError) onError("Cannot add match to this tournament.");
        return;
    }
    _tournamentRepository.AddMatch(TournamentId(), TournamentData.scheduleID, std::move(scoreUpdates),
                                   std::move(onResponse), std::move(onError));
}

// Neither the state nor HasJoined is checked, so the request goes out for a pending or completed
// run too.
void Tournament::ListMatches(std::function<void(const std::vector<TournamentMatchItem>&)> onResponse,
                             GenericResponseOps::OnText onError) {
    _tournamentRepository.ListMatches(TournamentId(), TournamentData.scheduleID, std::move(onResponse),
                                      std::move(onError));
}

void Tournament::GetBoard(std::function<void(const std::vector<BoardPlayer>&)> onResponse) {
    _tournamentRepository.GetBoard(TournamentId(), TournamentData.scheduleID,
                                   [onResponse](const TournamentBoardResponse& board, bool) {
                                       // The manager calls this with an empty callback when it
                                       // wants the request made and has no use for the players.
                                       if (onResponse) onResponse(PlayersOf(board.boardPlayers));
                                   });
}

void TournamentResult::GetBoard(std::function<void(const std::vector<BoardPlayer>&)> onResponse) {
    _tournamentRepository.GetBoard(TournamentId(), TournamentData.scheduleID,
                                   [onResponse](const TournamentBoardResponse& board, bool) {
                                       if (onResponse) onResponse(PlayersOf(board.boardPlayers));
                                   });
}

void TournamentResult::GetBoardFromBackend(std::function<void(const std::vector<BoardPlayer>*)> onResponse) {
    _tournamentRepository.GetBoard(TournamentId(), TournamentData.scheduleID,
                                   [onResponse](const TournamentBoardResponse& board, bool fromBackend) {
                                       if (!onResponse) return;
                                       const std::vector<BoardPlayer> players = PlayersOf(board.boardPlayers);
                                       // The pointer is to a local list and ends with the call, so
                                       // a receiver that keeps the board must copy it. Null means
                                       // that the backend did not answer, while its empty board
                                       // gives a pointer to an empty list.
                                       onResponse(fromBackend ? &players : nullptr);
                                   });
}

void TournamentResult::Claim(std::function<void(const std::vector<BoardPlayer>*)> onResponse,
                             GenericResponseOps::OnText onError, GenericResponseOps::OnText onRefused) {
    // Goes by the state last applied and not by the clock: a run whose end has passed is refused
    // until its data says completed.
    if (TournamentData.tournamentState != TournamentState::Completed) {
        if (onError) onError("Tournament is not completed.");
        return;
    }
    // The reply captures these copies and not this object, which may have left the manager's list
    // by the time the answer comes.
    const int tournamentId = TournamentId();
    const int scheduleId = TournamentData.scheduleID;
    _tournamentRepository.ClaimTournament(
        tournamentId, scheduleId,
        [onResponse, tournamentId, scheduleId](const std::optional<TournamentFinishResponse>& reply) {
            if (onResponse) {
                if (reply && reply->boardPlayers) {
                    const std::vector<BoardPlayer> players = PlayersOf(reply->boardPlayers);
                    onResponse(&players);
                } else {
                    onResponse(nullptr);
                }
            }
            // Raised for each answered claim, with or without a board, and after the caller's
            // callback, which therefore runs before the manager asks for the results again.
            OnTournamentClaimed.Raise(tournamentId, scheduleId);
        },
        std::move(onError), std::move(onRefused));
}

}  // namespace vintral
