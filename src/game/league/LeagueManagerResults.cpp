// The result of a league's tournament: its claim, the league points, and the moves by points and by the board's zones.

#include <algorithm>
#include <cfenv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/league/LeagueLeaderboardManager.h"
#include "game/league/LeagueManager.h"
#include "game/league/view/LeagueTournamentView.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/social/tournament/Tournament.h"
#include "game/social/tournament/TournamentManager.h"

namespace vintral {

std::shared_ptr<TournamentResult> LeagueManager::FindResult(int tournamentId, int scheduleId) {
    if (!TournamentManager::Service().IsInitialized()) return nullptr;
    for (const std::shared_ptr<TournamentResult>& result : TournamentManager::Service().TournamentResults()) {
        if (result && result->TournamentId() == tournamentId && result->TournamentData.scheduleID == scheduleId) {
            return result;
        }
    }
    return nullptr;
}

void LeagueManager::CheckAndClaimPendingResults() {
    if (!_playerData || HasPendingResult() || _isClaimInProgress) return;
    // A claim that no answer has settled is made again before anything else looks at the stored run, which the
    // backend no longer lists when it took that claim.
    if (_playerData->claimInFlight) return SettleClaimInFlight();
    if (_playerData->lastJoinedTournamentId == -1) return;
    // Asked by the stored id, so that a run that has left the list still finds its result.
    const int id = _playerData->lastJoinedTournamentId;
    std::shared_ptr<TournamentResult> result = FindResult(id, _playerData->lastJoinedScheduleId);
    if (!result) return;
    _pendingResult = std::move(result);
    _pendingResultTournamentId = id;
    Log::Info("[LeagueManager] Pending result detected for tournament {0}.", id);
    FetchAndCacheTournamentRank();
    OnPendingResultDetected.Raise();
}

void LeagueManager::TryDetectPendingResult() {
    if (!HasPendingResult() && !_isClaimInProgress) CheckAndClaimPendingResults();
}

void LeagueManager::GetPendingResultBoard(std::function<void(const std::vector<BoardPlayer>*)> callback) {
    if (!_pendingResult) {
        if (callback) callback(nullptr);
        return;
    }
    _pendingResult->GetBoard([callback](const std::vector<BoardPlayer>& board) {
        if (callback) callback(&board);
    });
}

void LeagueManager::ClaimPendingResult(std::function<void(const LeagueRewardEntry*)> onClaimed,
                                       std::function<void()> onFailed) {
    if (!_pendingResult) {
        if (onClaimed) onClaimed(nullptr);
        return;
    }
    if (_isClaimInProgress) {
        Log::Warning("[LeagueManager] ClaimPendingResult called while claim is already in progress. Ignoring.");
        return;
    }
    _isClaimInProgress = true;
    CheckSeasonReset();
    MakeClaim(_pendingResult, [onClaimed, onFailed](ClaimEnd end, const LeagueRewardEntry* reward) {
        if (end == ClaimEnd::Settled) {
            if (onClaimed) onClaimed(reward);
        } else if (onFailed) {
            onFailed();
        }
    });
}

void LeagueManager::MakeClaim(const std::shared_ptr<TournamentResult>& result,
                              std::function<void(ClaimEnd, const LeagueRewardEntry*)> done) {
    const int tournamentId = result->TournamentId();
    _isClaimInProgress = true;
    // Kept in flight from a step before the claim goes out: a claim whose answer is lost may have been taken all the
    // same, and so may one whose answer says nothing of it.
    KeepClaimInFlight(tournamentId, result->TournamentData.scheduleID);
    const std::weak_ptr<int> life = _life;
    // The rank is read from a board of the run as it ended, never from one that the player is missing from, and the
    // claim leaves the record in the step that pays it, so that it is paid once.
    auto pay = [this, result, tournamentId, done](const std::vector<BoardPlayer>& board) {
        const int rank = FindPlayerRank(board);
        const LeagueRewardEntry* found = GetRewardForRank(tournamentId, rank);
        const std::optional<LeagueRewardEntry> reward = found ? std::optional<LeagueRewardEntry>(*found) : std::nullopt;
        CompleteClaim(result, tournamentId, rank, static_cast<int>(board.size()), reward);
        if (done) done(ClaimEnd::Settled, reward ? &*reward : nullptr);
    };
    auto keep = [this, done] {
        _isClaimInProgress = false;
        if (done) done(ClaimEnd::Unsettled, nullptr);
    };
    // A time-out, a rate limit, a gateway's refusal or fault, a lost answer, or a reply without a board that ranks
    // the player: the backend may have taken this claim or one before it, so it stays in flight.
    auto unsettled = [this, life, result, tournamentId, pay, keep](const std::string& error) {
        if (life.expired()) return;
        Log::Error("[LeagueManager] Claim failed: {0}", error);
        const std::optional<int64_t> now = ClaimClockNow();
        if (!now) return keep();
        RestartClaimWaitIfUnknown(*now);
        if (!IsClaimWaitOver(*now)) return keep();
        // Past the wait, the rank is read from the run's board as the backend gives it now, after the run's end by
        // its clock: never from a board that the game stored while the run went on, nor from none.
        Log::Warning(
            "[LeagueManager] Tournament {0} is paid from its board as it ended, asked for now: no answer settled its "
            "claim in {1} s.",
            tournamentId, ClaimWaitSeconds);
        result->GetBoardFromBackend([this, life, result, now, pay, keep](const std::vector<BoardPlayer>* board) {
            if (life.expired()) return;
            const int64_t end = result->TournamentData.endDateUnix;
            if (board && FindPlayerRank(*board) != AbsentRank && end <= *now) return pay(*board);
            Log::Warning(
                "[LeagueManager] Tournament {0} keeps its claim: the backend gave no board that ranks the "
                "player.",
                result->TournamentId());
            LeaveRunOfClaim(result);
            keep();
        });
    };
    result->Claim(
        [this, life, tournamentId, pay, unsettled](const std::vector<BoardPlayer>* board) {
            if (life.expired()) return;
            if (!board || board->empty()) {
                return unsettled(fmt::format("no board from the backend for tournament {}.", tournamentId));
            }
            if (FindPlayerRank(*board) == AbsentRank) {
                return unsettled(fmt::format("the board of tournament {} does not rank the player.", tournamentId));
            }
            pay(*board);
        },
        unsettled,
        [this, life, done](const std::string& error) {
            if (life.expired()) return;
            // The run was never joined: no claim of it can have claimed anything.
            _isClaimInProgress = false;
            DropClaimInFlight();
            Log::Error("[LeagueManager] Claim failed: {0}", error);
            if (done) done(ClaimEnd::NeverJoined, nullptr);
        });
}

std::optional<int64_t> LeagueManager::ClaimClockNow() const {
    // The list that stands in for the backend's answer carries the device's time, which the wait never counts on.
    if (!useStp) return TournamentManager::GetBackendServerTime();
    int64_t now = 0;
    return TryGetLeagueServerUnixTime(now) ? std::optional<int64_t>(now) : std::nullopt;
}

void LeagueManager::RestartClaimWaitIfUnknown(int64_t now) {
    if (!_playerData) return;
    const int64_t since = _playerData->claimSince;
    if (since <= 0 || since > now) Write([now](LeaguePlayerData& data) { data.claimSince = now; });
}

bool LeagueManager::IsClaimWaitOver(int64_t now) const {
    if (!_playerData) return false;
    const int64_t since = _playerData->claimSince;
    // Offline the answer may still come, and no board of the backend's can be asked for.
    return _isOnline && since > 0 && since <= now && now - since >= ClaimWaitSeconds;
}

bool LeagueManager::IsRunOfClaimJoined() const {
    return _playerData && _playerData->claimInFlight && LastJoinedTournamentId() == _playerData->claimTournamentId &&
           LastJoinedScheduleId() == _playerData->claimScheduleId;
}

void LeagueManager::LeaveRunOfClaim(const std::shared_ptr<TournamentResult>& result) {
    if (_pendingResult == result) {
        _pendingResult.reset();
        _pendingResultTournamentId = -1;
    }
    _nextClaimRetry = Time::Real() + ClaimRetrySeconds;
    if (!IsRunOfClaimJoined()) return;
    // The claim stays in flight, to be made again, while the league goes on: the run's cards, which are earned by its
    // tokens whatever its rank, are paid as leaving its screen pays them, and the next win joins the next run.
    LeagueTournamentView::ApplyProgressCardGoods(GetEarnedCardsSinceLastSeen());
    UpdateLastSeenState();
    SetLastJoinedTournamentId(-1);
    SetLastJoinedScheduleId(-1);
    OnTournamentClaimed.Raise();
}

void LeagueManager::KeepClaimInFlight(int tournamentId, int scheduleId) {
    const bool again = _playerData && _playerData->claimInFlight && _playerData->claimTournamentId == tournamentId &&
                       _playerData->claimScheduleId == scheduleId;
    const int64_t now = again ? 0 : ClaimClockNow().value_or(0);
    Write([tournamentId, scheduleId, again, now](LeaguePlayerData& data) {
        data.claimInFlight = true;
        data.claimTournamentId = tournamentId;
        data.claimScheduleId = scheduleId;
        if (again) return;
        data.claimSince = now;
        data.claimSeasonEnded = false;
    });
}

void LeagueManager::DropClaimInFlight() {
    if (!_playerData || !_playerData->claimInFlight) return;
    Write([](LeaguePlayerData& data) {
        data.claimInFlight = false;
        data.claimTournamentId = -1;
        data.claimScheduleId = -1;
        data.claimSince = 0;
        data.claimSeasonEnded = false;
    });
}

void LeagueManager::CompleteClaim(const std::shared_ptr<TournamentResult>& result, int tournamentId, int rank,
                                  int totalPlayers, const std::optional<LeagueRewardEntry>& reward) {
    if (_pendingResult == result) _pendingResult.reset();
    _isClaimInProgress = false;
    _pendingResultTournamentId = -1;
    // A run left while its claim waited has made way for the next, whose tokens and place are its own.
    const bool joined =
        LastJoinedTournamentId() == tournamentId && LastJoinedScheduleId() == result->TournamentData.scheduleID;
    const int tokenCount = joined ? CurrentTournamentTokenCount() : 0;
    const bool seasonEnded = _playerData && _playerData->claimInFlight && _playerData->claimSeasonEnded;
    DropClaimInFlight();
    if (joined) {
        SetLastJoinedTournamentId(-1);
        SetLastJoinedScheduleId(-1);
    }
    SendTournamentEnd(rank, CurrentLeagueIndex(), GetTournamentProgressConfig(tournamentId), tokenCount);
    if (seasonEnded) {
        // The season that the run was played in has been reset meanwhile: its points and moves went with it, and
        // the rank's goods, which the caller pays, are all that is left to pay.
        Log::Info("[LeagueManager] Tournament {0} was claimed after its season ended: its points stay in that season.",
                  tournamentId);
    } else {
        ApplyRewardAndRecalculateLeague(reward ? &*reward : nullptr, tournamentId, rank, totalPlayers);
    }
    Log::Info("[LeagueManager] Tournament {0} claimed. Rank={1}, LP={2}", tournamentId, rank,
              reward ? reward->lpReward : 0);
    OnTournamentClaimed.Raise();
}

void LeagueManager::SettleClaimInFlight() {
    // A try that was not settled waits a while, so that the button's look every second sends no claim every second.
    if (Time::Real() < _nextClaimRetry) return;
    const int tournamentId = _playerData->claimTournamentId;
    const int scheduleId = _playerData->claimScheduleId;
    Log::Info("[LeagueManager] Claiming tournament {0} again: the last claim was not settled.", tournamentId);
    const auto result = std::make_shared<TournamentResult>(TournamentData{
        .tournamentID = tournamentId, .scheduleID = scheduleId, .tournamentState = TournamentState::Completed});
    // What it pays is paid here, as the tournament screen would have paid it: the cards earned before the claim, and
    // the rank's goods. A run left while the claim waited had its cards paid then.
    const std::vector<LeagueRemoteConfig::Card> cards =
        IsRunOfClaimJoined() ? GetEarnedCardsSinceLastSeen() : std::vector<LeagueRemoteConfig::Card>();
    MakeClaim(result, [this, cards](ClaimEnd end, const LeagueRewardEntry* reward) {
        switch (end) {
            case ClaimEnd::Settled:
                if (!cards.empty()) {
                    LeagueTournamentView::ApplyProgressCardGoods(cards);
                    UpdateLastSeenState();
                }
                LeagueTournamentView::ApplyRankingGoods(reward);
                break;
            case ClaimEnd::NeverJoined:
                // The stored run goes the ordinary way.
                CheckAndClaimPendingResults();
                TrySelfHealStaleTournamentState();
                break;
            case ClaimEnd::Unsettled: _nextClaimRetry = Time::Real() + ClaimRetrySeconds; break;
        }
    });
}

const LeagueRewardEntry* LeagueManager::GetRewardForRank(int tournamentId, int rank) const {
    const LeagueTournamentConfig* entry = GetTournamentConfig(tournamentId);
    if (!entry) {
        const std::vector<LeagueDefinition>* leagues = Leagues();
        const int current = ClampedLeagueIndex();
        int bestDistance = -1;
        for (size_t i = 0; leagues && i < leagues->size(); ++i) {
            const auto& tournaments = (*leagues)[i].tournaments;
            if (!tournaments) continue;
            for (const LeagueTournamentConfig& candidate : *tournaments) {
                if (candidate.id != tournamentId) continue;
                const int distance = std::abs(static_cast<int>(i) - current);
                if (bestDistance < 0 || distance < bestDistance) {
                    bestDistance = distance;
                    entry = &candidate;
                }
                break;
            }
        }
        if (!entry) return nullptr;
        Log::Warning(
            "[LeagueManager] GetRewardForRank fallback: tournamentId={0} not in CurrentLeague (index={1}); "
            "using closest match.",
            tournamentId, current);
    }
    if (!entry->leagueRewardEntries) return nullptr;
    for (const LeagueRewardEntry& reward : *entry->leagueRewardEntries) {
        if (reward.minRank <= rank && rank <= reward.maxRank) return &reward;
    }
    return nullptr;
}

void LeagueManager::ApplyRewardAndRecalculateLeague(const LeagueRewardEntry* reward, int tournamentId, int finalRank,
                                                    int totalPlayers) {
    if (!reward) return;
    const LeagueDefinition* league = CurrentLeague();
    const bool inLpLeague = !league || !league->isPromotionDemotionMode;
    if (reward->lpReward > 0) {
        SetLeaguePoints(LeaguePoints() + reward->lpReward);
        if (inLpLeague) RecalculateLeague(true);
        if (*PendingSeasonReset) {
            Log::Info(
                "[LeagueManager] Season reset pending — skipping leaderboard score update to avoid "
                "contaminating new season.");
        } else if (const Ref<LeagueLeaderboardManager> board = LeagueLeaderboardManager::Instance()) {
            board->AddLeaguePointsToLeaderboard(reward->lpReward);
        }
    }
    if (!inLpLeague && totalPlayers > 0 && finalRank > 0) ApplyPromotionDemotion(finalRank, totalPlayers);
    SyncLeaderboard();
    OnRewardApplied.Raise(reward, tournamentId, finalRank);
}

int LeagueManager::ZoneSize(int totalPlayers, int percent) {
    // A 32-bit product, then single precision, rounded half to even as the zones always were.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(totalPlayers) * static_cast<uint32_t>(percent));
    const float share = static_cast<float>(product) / 100.0F;
    const int previousMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const auto rounded = static_cast<int>(std::nearbyint(share));
    std::fesetround(previousMode);
    return std::clamp(rounded, 0, std::max(totalPlayers, 0));
}

void LeagueManager::ApplyPromotionDemotion(int finalRank, int totalPlayers) {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    const LeagueDefinition* league = CurrentLeague();
    if (!leagues || leagues->empty() || !league) return;
    // Every read of the ladder uses the clamped index.
    const int last = static_cast<int>(leagues->size()) - 1;
    const int index = ClampedLeagueIndex();
    const int n = totalPlayers;
    const int promotion = ZoneSize(n, league->promotionZonePercent);
    const int demotion = std::clamp(ZoneSize(n, league->demotionZonePercent), 0, n - promotion);
    const int floor = PDFloorIndex();
    const bool aboveFloor = floor >= 0 ? floor < index : index > 0;
    int newIndex = index;
    if (finalRank <= promotion && promotion >= 1 && index < last) {
        newIndex = index + 1;
        Log::Info("[LeagueManager] P/D Promotion: rank {0} <= {1} ({2}% of {3}). {4} → {5}", finalRank, promotion,
                  league->promotionZonePercent, n, league->name, (*leagues)[static_cast<size_t>(newIndex)].name);
    } else if (aboveFloor && demotion >= 1 && finalRank > n - demotion) {
        newIndex = index - 1;
        Log::Info("[LeagueManager] P/D Demotion: rank {0} > {1} ({2}% of {3}). {4} → {5}", finalRank, n - demotion,
                  league->demotionZonePercent, n, league->name, (*leagues)[static_cast<size_t>(newIndex)].name);
    } else {
        Log::Info("[LeagueManager] P/D Stable zone: rank {0}, staying in {1}. promoZone={2}, demotionZone={3}",
                  finalRank, league->name, promotion, demotion);
        return;
    }
    ApplyZoneChange(index, newIndex);
}

void LeagueManager::ApplyZoneChange(int previousIndex, int newIndex) {
    const int frameId = GetSeasonFrameId(newIndex, _playerData ? _playerData->highestReachedRankThisSeason : -1);
    *PendingLeagueUpgradeForUI = PendingLeagueUpgrade{previousIndex, newIndex, frameId};
    SetCurrentLeagueIndex(newIndex);
    TryUpdateHighestReachedRankThisSeason(newIndex);
    UpdateSeasonFrames();
    if (const Ref<PlayerProfile> profile = PlayerProfile::Instance()) profile->ForceUpdateFrame(frameId, true);
    OnLeagueChanged.Raise(newIndex);
    SendTierChanged(previousIndex, newIndex);
}

void LeagueManager::RecalculateLeague(bool notifyUI) {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (!leagues || leagues->empty()) return;
    const LeagueDefinition* league = CurrentLeague();
    if (league && league->isPromotionDemotionMode) {
        Log::Info("[LeagueManager] RecalculateLeague skipped: current league is in P/D mode.");
        return;
    }
    int newIndex = 0;
    for (size_t i = 0; i < leagues->size(); ++i) {
        if (LeaguePoints() >= (*leagues)[i].minLp) newIndex = static_cast<int>(i);
        if ((*leagues)[i].isPromotionDemotionMode) break;
    }
    const int previous = CurrentLeagueIndex();
    if (newIndex == previous) return;
    const int highestBefore = _playerData ? _playerData->highestReachedRankThisSeason : -1;
    SetCurrentLeagueIndex(newIndex);
    int frameId = -1;
    if (notifyUI) {
        frameId = GetSeasonFrameId(newIndex, highestBefore);
        *PendingLeagueUpgradeForUI = PendingLeagueUpgrade{previous, newIndex, frameId};
        OnLeagueChanged.Raise(newIndex);
        Log::Info("[LeagueManager] League promoted to {0} ({1} LP)", (*leagues)[static_cast<size_t>(newIndex)].name,
                  LeaguePoints());
    } else {
        Log::Info("[LeagueManager] RecalculateLeague (silent): index corrected {0} → {1} based on LP={2}", previous,
                  newIndex, LeaguePoints());
    }
    TryUpdateHighestReachedRankThisSeason(newIndex);
    UpdateSeasonFrames();
    if (notifyUI) {
        if (const Ref<PlayerProfile> profile = PlayerProfile::Instance()) profile->ForceUpdateFrame(frameId, true);
    }
    SendTierChanged(previous, newIndex);
    PlayerInGameStatsManager::SyncLeagueStatsToLeagueManager();
}

int LeagueManager::GetLpToNextLeague() const {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (!leagues || leagues->empty()) return -1;
    const int next = _playerData ? ClampedLeagueIndex() + 1 : 1;
    if (next >= static_cast<int>(leagues->size())) return -1;
    return std::max(0, (*leagues)[static_cast<size_t>(next)].minLp - LeaguePoints());
}

int LeagueManager::GetNextLeagueMinLp() const {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    const int next = _playerData ? ClampedLeagueIndex() + 1 : 1;
    if (!leagues || next >= static_cast<int>(leagues->size())) return -1;
    return (*leagues)[static_cast<size_t>(next)].minLp;
}

int LeagueManager::GetNonPDPromotionAfterRank(int tournamentId, int totalPlayers) const {
    const LeagueDefinition* league = CurrentLeague();
    const int needed = GetLpToNextLeague();
    if (!league || league->isPromotionDemotionMode || totalPlayers <= 0 || needed <= 0) return -1;
    for (int rank = totalPlayers; rank >= 1; --rank) {
        const LeagueRewardEntry* reward = GetRewardForRank(tournamentId, rank);
        if (reward && reward->lpReward >= needed) return rank;
    }
    return -1;
}

}  // namespace vintral
