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
    void Members(engine::JsonMembers& m) {
        m("team_id", TeamId);
        m("phase_score", PhaseScore);
        m("mvp_social_id", MvpSocialId);
    }
};

struct WarPhase {
    int Phase = 0;
    std::string PhaseEndsAt;
    std::shared_ptr<WarTeamPhase> Mine;
    std::shared_ptr<WarTeamPhase> Enemy;
    void Members(engine::JsonMembers& m) {
        m("phase", Phase);
        m("phase_ends_at", PhaseEndsAt);
        m("mine", Mine);
        m("enemy", Enemy);
    }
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

    void Members(engine::JsonMembers& m) {
        m("end_date", EndDate);
        m("phase_1_start_date", Phase1StartDate);
        m("my_team_id", MyTeamId);
        m("enemy_team_id", EnemyTeamId);
        m("phases", Phases);
        m("outcome", Outcome);
    }
};

struct TeamWarStateResponse {
    std::shared_ptr<WarState> State;
    void Members(engine::JsonMembers& m) { m("state", State); }
};

struct WarRankingEntry {
    std::string SocialId;
    int64_t Score = 0;
    void Members(engine::JsonMembers& m) {
        m("social_id", SocialId);
        m("score", Score);
    }
};

struct WarRanking {
    std::vector<WarRankingEntry> Board;
    void Members(engine::JsonMembers& m) { m("board", Board); }
};

struct TeamWarRankingResponse {
    std::shared_ptr<WarRanking> Ranking;
    void Members(engine::JsonMembers& m) { m("ranking", Ranking); }
};

}  // namespace vintral
