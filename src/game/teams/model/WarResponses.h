#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/json/Record.h"

namespace vintral {

/// One team's side of a war phase.
struct WarTeamPhase {
    std::string TeamId;
    int64_t PhaseScore = 0;
    std::string MvpSocialId;
    JSON_NAMED_MEMBERS("team_id, phase_score, mvp_social_id", TeamId, PhaseScore, MvpSocialId)
};

struct WarPhase {
    int Phase = 0;
    std::string PhaseEndsAt;
    std::shared_ptr<WarTeamPhase> Mine;
    std::shared_ptr<WarTeamPhase> Enemy;
    JSON_NAMED_MEMBERS("phase, phase_ends_at, mine, enemy", Phase, PhaseEndsAt, Mine, Enemy)
};

/// A war between the player's team and another, its phases and its outcome.
struct WarState {
    std::string EndDate;
    std::string Phase1StartDate;
    std::string MyTeamId;
    std::string EnemyTeamId;
    std::vector<WarPhase> Phases;
    /// "unfinished" while the war runs.
    std::string Outcome;

    /// A date-time text as UTC; one without a zone is taken as UTC. The first instant of year 1 when it does not
    /// parse.
    static engine::DateTime ParseUtc(std::string_view text);
    // Worked out from the texts, and never written or read.
    engine::DateTime EndDateUtc() const { return ParseUtc(EndDate); }
    engine::DateTime StartDateUtc() const { return ParseUtc(Phase1StartDate); }
    bool IsFinished() const { return !Outcome.empty() && Outcome != "unfinished"; }

    JSON_NAMED_MEMBERS("end_date, phase_1_start_date, my_team_id, enemy_team_id, phases, outcome", EndDate,
                       Phase1StartDate, MyTeamId, EnemyTeamId, Phases, Outcome)
};

struct TeamWarStateResponse {
    std::shared_ptr<WarState> State;
    JSON_NAMED_MEMBERS("state", State)
};

struct WarRankingEntry {
    std::string SocialId;
    int64_t Score = 0;
    JSON_NAMED_MEMBERS("social_id, score", SocialId, Score)
};

struct WarRanking {
    std::vector<WarRankingEntry> Board;
    JSON_NAMED_MEMBERS("board", Board)
};

struct TeamWarRankingResponse {
    std::shared_ptr<WarRanking> Ranking;
    JSON_NAMED_MEMBERS("ranking", Ranking)
};

}  // namespace vintral
