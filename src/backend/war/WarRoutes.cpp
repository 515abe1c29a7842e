// The team war: each week from 2026-01-05 the player's team meets a rival in three phases of two days, Monday to
// Saturday. The team's members add scores to the running phase; the rival, a simulated team seeded by the war, the
// team and the week, scores steadily through each phase. A phase goes to the higher score, the war to the team of
// more phases, and on Sunday the war is over.

#include <fmt/format.h>

#include "backend/Limits.h"
#include "backend/Routes.h"
#include "backend/simulated/SimulatedPlayers.h"
#include "backend/team/Teams.h"
#include "engine/core/DateTime.h"

namespace backend::war {
namespace {

using namespace engine;
using namespace engine::http;
using teams::Membership;

constexpr int64_t WeekTicks = TimeSpan::TicksPerDay * 7;
constexpr int64_t PhaseTicks = TimeSpan::TicksPerDay * 2;
constexpr int Phases = 3;
// A Monday, from which all weeks are counted. The week index is stored with every score, so moving
// this date would attach stored scores to other weeks.
const int64_t FirstWeek = DateTime::Utc(2026, 1, 5).Ticks();
// Bounds a single request, not a player's sum for the phase.
constexpr int64_t LargestAddition = 1'000'000;
/// The rival's points an hour lie between these.
constexpr int64_t RivalLeastHourly = 20;
// The draw is a remainder, so the spread itself is never reached: the hourly rate runs from 20 to
// 79.
constexpr int64_t RivalHourlySpread = 60;

// Sent to the client beside the HTTP status. BadPhase serves both a phase outside the range (400)
// and a valid one that is not running (409).
enum class WarError { BadPhase = 2240, BadScore = 2241, Over = 2242 };

[[noreturn]] void Refuse(int status, WarError code, const std::string& message) {
    throw Refusal(status, static_cast<int>(code), message);
}

struct StateRequest {
    std::optional<std::string> team_war_id;
    JSON_MEMBERS(team_war_id)
};

struct RankingRequest {
    std::optional<std::string> team_war_id;
    std::optional<std::string> team_id;
    JSON_MEMBERS(team_war_id, team_id)
};

struct PhaseRankingRequest {
    std::optional<std::string> team_war_id;
    std::optional<std::string> team_id;
    // The default lies outside 1 to 3, so a phase left at it is refused by RequirePhase.
    int phase = 0;
    JSON_MEMBERS(team_war_id, team_id, phase)
};

struct AddScoreRequest {
    std::optional<std::string> team_war_id;
    int64_t score = 0;
    int phase = 0;
    JSON_MEMBERS(team_war_id, score, phase)
};

/// The war of this week, as the clock says.
struct Week {
    int64_t index = 0;
    int64_t start = 0;

    // Phases count from 1. One past the last is allowed and gives the end of the war:
    // PhaseStart(4) is start plus 6 days, the beginning of Sunday.
    int64_t PhaseStart(int phase) const { return start + (phase - 1) * PhaseTicks; }
    int64_t End() const { return PhaseStart(Phases + 1); }
    /// 1 to 3 while the war runs, 0 once it is over.
    int RunningPhase(int64_t now) const {
        // Wednesday at 00:00 is 2 days in, so 2 / 2 + 1 gives phase 2 at that very tick; on Sunday
        // 6 / 2 + 1 gives 4, which is past the last phase and becomes 0.
        const int64_t phase = (now - start) / PhaseTicks + 1;
        return phase <= Phases ? static_cast<int>(phase) : 0;
    }
};

// Whole weeks since FirstWeek, for a clock at or after it. It depends on exchange.now alone, so
// repeated calls within a request agree while that stays the same.
Week ThisWeek(const Exchange& exchange) {
    const int64_t index = (exchange.now - FirstWeek) / WeekTicks;
    return {index, FirstWeek + index * WeekTicks};
}

// The id is checked only as text, not looked up anywhere. It is part of the key of the scores and
// of the rival's seed, so another id means another war with its own rival.
std::string WarId(const std::optional<std::string>& id) {
    const std::string text = id.value_or("");
    CheckText(text, "team_war_id", Limits::LongestName);
    if (text.empty()) throw Refusal(400, static_cast<int>(teams::TeamError::BadValue), "\"team_war_id\" is empty");
    return text;
}

int RequirePhase(int phase) {
    if (phase < 1 || phase > Phases)
        Refuse(400, WarError::BadPhase, fmt::format("\"phase\" lies outside 1 to {}", Phases));
    return phase;
}

std::string Iso(int64_t ticks) {
    return DateTime(ticks, DateKind::Utc).ToIso();
}

// Folds the text in byte by byte, with unsigned arithmetic that wraps by definition. The cast to
// unsigned char keeps bytes above 127 from being sign-extended, which would make the result depend
// on the platform's char. The rival is recomputed from this on each request and never stored, so
// any change here swaps rivals and their scores in the middle of a war.
uint64_t Seed(std::string_view text) {
    uint64_t seed = 1469598103934665603ull;
    for (const char letter : text) seed = (seed ^ static_cast<unsigned char>(letter)) * 1099511628211ull;
    return simulated::Mix(seed);
}

struct Side {
    std::string teamId;
    int64_t score = 0;
    std::string mvp;
};

// Sums the rows by the team id stored with each score, not by who is in the team now. The table
// holds one row per player and phase, so the first row is the best scorer; on equal scores the
// lower social id wins. Without rows the score is 0 and mvp stays empty.
Side TeamSide(Exchange& exchange, const std::string& warId, const Week& week, const std::string& teamId, int phase) {
    Side side{.teamId = teamId};
    const auto rows = exchange.store.Query(
        "SELECT social_id, score FROM war_scores WHERE team_war_id = ? AND week = ? AND team_id = ? AND phase = ? "
        "ORDER BY score DESC, social_id",
        {warId, week.index, teamId, int64_t{phase}});
    for (const Sql::Row& row : rows) side.score += Sql::AsInt(row.at(1));
    if (!rows.empty()) side.mvp = Sql::AsText(rows.front().at(0));
    return side;
}

/// The rival scores by the hour while a phase runs, and keeps what it had when the phase ends.
Side RivalSide(const std::string& rivalId, uint64_t seed, const Week& week, int phase, int64_t now) {
    // The clamp gives 0 before the phase begins and the full 48 hours after it ends, which is what
    // freezes the final score.
    const int64_t elapsed = std::clamp<int64_t>(now - week.PhaseStart(phase), 0, PhaseTicks);
    // Adding the phase to the seed gives each phase its own rate, the same on every request.
    const int64_t hourly = RivalLeastHourly + static_cast<int64_t>(simulated::Mix(seed + phase) % RivalHourlySpread);
    // Only whole hours count: at 50 an hour, 5 hours 40 minutes give 250. A full phase brings
    // between 960 and 3792.
    return {.teamId = rivalId, .score = hourly * (elapsed / TimeSpan::TicksPerHour), .mvp = ""};
}

Json SideRecord(const Side& side) {
    // An empty mvp, as the rival always has, goes out as null.
    return Json::Object()
        .Set("team_id", side.teamId)
        .Set("phase_score", side.score)
        .Set("mvp_social_id", side.mvp.empty() ? Json() : Json(side.mvp));
}

Json StateRecord(Exchange& exchange, const std::string& warId, const std::string& teamId) {
    const Week week = ThisWeek(exchange);
    // The week is part of the seed, so a team meets a new rival each week even under the same war
    // id.
    const uint64_t seed = Seed(fmt::format("{}/{}/{}", warId, teamId, week.index));
    // The low 48 bits, padded to 12 hex digits, so the id has a fixed length.
    const std::string rivalId = fmt::format("rival_{:012x}", seed & 0xffffffffffffull);
    Json phases = Json::Array();
    int won = 0;
    int lost = 0;
    for (int phase = 1; phase <= Phases; ++phase) {
        const Side mine = TeamSide(exchange, warId, week, teamId, phase);
        const Side enemy = RivalSide(rivalId, seed, week, phase, exchange.now);
        // Only phases that have ended count towards the outcome, and a tied one counts for neither
        // side. Phase 3 is counted from the same tick at which RunningPhase turns 0, so the
        // outcome never leaves it out.
        if (exchange.now >= week.PhaseStart(phase + 1)) {
            won += mine.score > enemy.score;
            lost += mine.score < enemy.score;
        }
        phases.Add(Json::Object()
                       .Set("phase", phase)
                       .Set("phase_ends_at", Iso(week.PhaseStart(phase + 1)))
                       .Set("mine", SideRecord(mine))
                       .Set("enemy", SideRecord(enemy)));
    }
    // Stays unfinished until Sunday even when two phases are already won. One phase won and two
    // tied is a won war.
    const std::string outcome = week.RunningPhase(exchange.now) != 0 ? "unfinished"
                                : won > lost                         ? "won"
                                : won < lost                         ? "lost"
                                                                     : "draw";
    return Json::Object()
        .Set("end_date", Iso(week.End()))
        .Set("phase_1_start_date", Iso(week.start))
        .Set("my_team_id", teamId)
        .Set("enemy_team_id", rivalId)
        .Set("phases", std::move(phases))
        .Set("outcome", outcome);
}

Membership RequireTeam(Exchange& exchange) {
    return teams::RequireMembership(exchange, teams::SignedSocialId(exchange));
}

Json State(const StateRequest& request, Exchange& exchange) {
    const std::string warId = WarId(request.team_war_id);
    return Json::Object().Set("state", StateRecord(exchange, warId, RequireTeam(exchange).teamId));
}

/// The members of a team by their scores in the war, or in one phase of it; the player's own team without a
/// team id. A rival's board is empty.
Json Board(Exchange& exchange, const std::string& warId, const std::optional<std::string>& teamId,
           std::optional<int> phase) {
    // A membership is needed only when no team id is given; a player without a team can still read
    // the board of a named one.
    const std::string team = teamId && !teamId->empty() ? *teamId : RequireTeam(exchange).teamId;
    CheckText(team, "team_id", Limits::LongestName);
    Json board = Json::Array();
    // The two queries differ only in the phase condition. Without it a player's rows are summed
    // over the phases: 100, 0 and 250 rank as 350.
    const std::vector<Sql::Row> rows =
        phase ? exchange.store.Query(
                    "SELECT social_id, SUM(score) AS total FROM war_scores WHERE team_war_id = ? AND "
                    "week = ? AND team_id = ? AND phase = ? GROUP BY social_id ORDER BY total DESC, "
                    "social_id",
                    {warId, ThisWeek(exchange).index, team, int64_t{*phase}})
              : exchange.store.Query(
                    "SELECT social_id, SUM(score) AS total FROM war_scores WHERE team_war_id = ? AND "
                    "week = ? AND team_id = ? GROUP BY social_id ORDER BY total DESC, social_id",
                    {warId, ThisWeek(exchange).index, team});
    for (const Sql::Row& row : rows) {
        board.Add(Json::Object().Set("social_id", Sql::AsText(row.at(0))).Set("score", Sql::AsInt(row.at(1))));
    }
    return Json::Object().Set("ranking", Json::Object().Set("board", std::move(board)));
}

Json Ranking(const RankingRequest& request, Exchange& exchange) {
    // The social id is not used; the call is there to refuse a user without a player record.
    teams::SignedSocialId(exchange);
    return Board(exchange, WarId(request.team_war_id), request.team_id, std::nullopt);
}

Json PhaseRanking(const PhaseRankingRequest& request, Exchange& exchange) {
    teams::SignedSocialId(exchange);
    return Board(exchange, WarId(request.team_war_id), request.team_id, RequirePhase(request.phase));
}

/// Only to the phase that runs now.
Json AddScore(const AddScoreRequest& request, Exchange& exchange) {
    const std::string warId = WarId(request.team_war_id);
    const std::string socialId = teams::SignedSocialId(exchange);
    const Membership membership = teams::RequireMembership(exchange, socialId);
    const int phase = RequirePhase(request.phase);
    const int running = ThisWeek(exchange).RunningPhase(exchange.now);
    // Tested before the comparison below, because on Sunday running is 0 and every valid phase
    // would otherwise be reported as not running.
    if (running == 0) Refuse(409, WarError::Over, "The war is over");
    if (phase != running) Refuse(409, WarError::BadPhase, "That phase is not running");
    if (request.score < 1 || request.score > LargestAddition) {
        Refuse(400, WarError::BadScore, fmt::format("\"score\" lies outside 1 to {}", LargestAddition));
    }
    // The first score of a player in a phase makes the row and later ones add to it: 300 and then
    // 200 leave 500. The conflict columns must match the table's primary key, or SQLite rejects
    // the statement.
    exchange.store.Execute(
        "INSERT INTO war_scores (team_war_id, week, team_id, phase, social_id, score) VALUES (?, ?, ?, ?, ?, ?) ON "
        "CONFLICT (team_war_id, week, team_id, phase, social_id) DO UPDATE SET score = score + excluded.score",
        {warId, ThisWeek(exchange).index, membership.teamId, int64_t{phase}, socialId, request.score});
    // Built after the write, so the reply already includes the score just added.
    return Json::Object().Set("state", StateRecord(exchange, warId, membership.teamId));
}

// Runs while the program's globals are initialised. IF NOT EXISTS leaves a table that is already
// there untouched, so a column changed here does not reach an existing database.
[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS war_scores (team_war_id TEXT NOT NULL, week INTEGER NOT NULL, team_id TEXT NOT NULL, "
    "phase INTEGER NOT NULL, social_id TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (team_war_id, week, "
    "team_id, phase, social_id))");
[[maybe_unused]] const bool added = AddRoutes({
    {Method::Post, "/proxy/api/v1/team_war/state", Access::Signed, Typed<State>},
    {Method::Post, "/proxy/api/v1/team_war/ranking", Access::Signed, Typed<Ranking>},
    {Method::Post, "/proxy/api/v1/team_war/phase_ranking", Access::Signed, Typed<PhaseRanking>},
    {Method::Post, "/proxy/api/v1/team_war/add_score", Access::Signed, Typed<AddScore>},
});

}  // namespace
}  // namespace backend::war
