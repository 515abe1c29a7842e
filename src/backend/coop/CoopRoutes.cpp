// The co-operative event: a team's members add points together through a week, each schedule one week from
// 2026-01-05, and the team's total opens three reward steps that each member marks claimed for themselves.

#include <fmt/format.h>

#include "backend/Routes.h"
#include "backend/team/Teams.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"

namespace backend::coop {
namespace {

using namespace engine;
using namespace engine::http;
using teams::Membership;

// Both the schedule's number and its end date are worked out from this, so they stay in step.
constexpr int64_t WeekTicks = TimeSpan::TicksPerDay * 7;
/// The first schedule's start, a Monday.
const int64_t FirstWeek = DateTime::Utc(2026, 1, 5).Ticks();
/// A single addition that no level can give.
constexpr int64_t LargestAddition = 1'000'000;

// These travel as the refusal's own code beside the HTTP status. UnknownEvent also answers for a
// schedule that does not exist.
enum class CoopError { UnknownEvent = 2220, BadScore = 2221, UnknownReward = 2222, NotReached = 2223 };

struct Step {
    int rewardId;
    int64_t goal;
};
// The goals are measured against the team's total, not one member's score: a total of 5000 opens
// rewards 1 and 2. EventRecord lists the steps in this order, and SetClaimed looks them up by id.
constexpr std::array Steps{Step{1, 1000}, Step{2, 5000}, Step{3, 20000}};

// Being noreturn, it lets the callers go on as if the check had passed, as SetClaimed does when it
// uses the step it found.
[[noreturn]] void Refuse(int status, CoopError code, const std::string& message) {
    throw Refusal(status, static_cast<int>(code), message);
}

// In this and the two requests below, a number that stays at its default of 0 is refused by the
// handler's checks, since ids, scores and schedules start at 1.
struct EventRequest {
    int coop_event_id = 0;
    JSON_MEMBERS(coop_event_id)
};

// The score is the amount to add, not the member's new total.
struct IncrementRequest {
    int coop_event_id = 0;
    int64_t score = 0;
    JSON_MEMBERS(coop_event_id, score)
};

// The schedule is named by the client because a reward may still be claimed after its week has
// ended.
struct ClaimRequest {
    int coop_event_id = 0;
    int reward_id = 0;
    int schedule_id = 0;
    JSON_MEMBERS(coop_event_id, reward_id, schedule_id)
};

// Schedules count from 1. Ten days after the start, 10 / 7 gives 1 whole week, so it is schedule
// 2; the change comes at exactly seven days.
int CurrentSchedule(const Exchange& exchange) {
    return static_cast<int>((exchange.now - FirstWeek) / WeekTicks) + 1;
}

// Any id from 1 up is accepted, and the scores of each id are kept apart.
int RequireEvent(int coopEventId) {
    if (coopEventId < 1) Refuse(404, CoopError::UnknownEvent, "There is no such co-operative event");
    return coopEventId;
}

// SUM over no rows is NULL, which COALESCE turns into 0. An aggregate without GROUP BY gives one
// row even then, so value() has something to return.
int64_t TotalOf(Exchange& exchange, int eventId, int scheduleId, const std::string& teamId) {
    return Sql::AsInt(exchange.store
                          .QueryValue("SELECT COALESCE(SUM(score), 0) FROM coop_scores WHERE coop_event_id = ? AND "
                                      "schedule_id = ? AND team_id = ?",
                                      {int64_t{eventId}, int64_t{scheduleId}, teamId})
                          .value());
}

/// The team's event of that schedule, with every member's contribution and this player's claims.
Json EventRecord(Exchange& exchange, int eventId, int scheduleId, const Membership& membership,
                 const std::string& socialId) {
    // Only those with a score for this team and schedule appear, highest first. The social id
    // settles ties, so equal scores keep the same order between calls.
    Json members = Json::Array();
    for (const Sql::Row& row : exchange.store.Query(
             "SELECT social_id, score FROM coop_scores WHERE coop_event_id = ? AND schedule_id = ? AND team_id = ? "
             "ORDER BY score DESC, social_id",
             {int64_t{eventId}, int64_t{scheduleId}, membership.teamId})) {
        const std::string member = Sql::AsText(row.at(0));
        members.Add(Json::Object()
                        .Set("social_id", member)
                        .Set("score", Sql::AsInt(row.at(1)))
                        .Set("player_info", teams::PlayerInfo(exchange.store, member)));
    }
    Json rewards = Json::Array();
    for (const Step& step : Steps) {
        // Claims are looked up by player and not by team, so a reward claimed in one team still
        // counts as claimed after a move to another.
        const bool claimed =
            exchange.store
                .QueryValue(
                    "SELECT 1 FROM coop_claims WHERE coop_event_id = ? AND schedule_id = ? AND social_id = ? "
                    "AND reward_id = ?",
                    {int64_t{eventId}, int64_t{scheduleId}, socialId, int64_t{step.rewardId}})
                .has_value();
        rewards.Add(Json::Object().Set("reward_id", step.rewardId).Set("goal", step.goal).Set("claimed", claimed));
    }
    // The end is the moment the next schedule starts: schedule 1 ends at the start of 2026-01-12
    // UTC. It goes out in Unix seconds.
    const int64_t end = FirstWeek + scheduleId * WeekTicks;
    return Json::Object()
        .Set("id", eventId)
        .Set("name", "Team Stitch-Along")
        .Set("description", "Win levels with your team to open the rewards together")
        .Set("total_score", TotalOf(exchange, eventId, scheduleId, membership.teamId))
        .Set("end_date", (end - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond)
        .Set("members", std::move(members))
        .Set("rewards", std::move(rewards))
        .Set("schedule_id", scheduleId);
}

struct Player {
    std::string socialId;
    Membership membership;
};

// The social id comes from the signed exchange and not from the request's body, so a player can
// act only as themselves and for their own team.
Player RequireTeamPlayer(Exchange& exchange) {
    const std::string socialId = teams::SignedSocialId(exchange);
    return {socialId, teams::RequireMembership(exchange, socialId)};
}

Json Event(const EventRequest& request, Exchange& exchange) {
    const Player player = RequireTeamPlayer(exchange);
    return EventRecord(exchange, RequireEvent(request.coop_event_id), CurrentSchedule(exchange), player.membership,
                       player.socialId);
}

Json Increment(const IncrementRequest& request, Exchange& exchange) {
    const Player player = RequireTeamPlayer(exchange);
    const int eventId = RequireEvent(request.coop_event_id);
    // The score is checked before the write because the sum below would take a negative number and
    // lower the team's total.
    if (request.score < 1 || request.score > LargestAddition) {
        Refuse(400, CoopError::BadScore, fmt::format("\"score\" lies outside 1 to {}", LargestAddition));
    }
    // The first addition makes the row and later ones add to it: 40 and then 25 leave 65. In the
    // update, "score" is the stored value and "excluded.score" the new one. The team is part of
    // the key, so after a change of teams the earlier points stay with the old team.
    exchange.store.Execute(
        "INSERT INTO coop_scores (coop_event_id, schedule_id, team_id, social_id, score) VALUES (?, ?, ?, ?, ?) ON "
        "CONFLICT (coop_event_id, schedule_id, team_id, social_id) DO UPDATE SET score = score + excluded.score",
        {int64_t{eventId}, int64_t{CurrentSchedule(exchange)}, player.membership.teamId, player.socialId,
         request.score});
    return teams::TeamRecord(exchange.store, player.membership.teamId, false);
}

/// A reward of the current schedule or an ended one, whose goal the team's total has reached.
Json SetClaimed(const ClaimRequest& request, Exchange& exchange) {
    const Player player = RequireTeamPlayer(exchange);
    const int eventId = RequireEvent(request.coop_event_id);
    // Searches by the step's rewardId, so a reward's id need not be its place in the array.
    const auto step = std::ranges::find(Steps, request.reward_id, &Step::rewardId);
    if (step == Steps.end()) Refuse(404, CoopError::UnknownReward, "There is no such reward");
    // The current schedule may be claimed from while it still runs; those to come are refused.
    if (request.schedule_id < 1 || request.schedule_id > CurrentSchedule(exchange)) {
        Refuse(404, CoopError::UnknownEvent, "There is no such schedule");
    }
    // The total is that of the player's present team in the schedule named. For reward 2, 4999 is
    // refused and 5000 passes.
    if (TotalOf(exchange, eventId, request.schedule_id, player.membership.teamId) < step->goal) {
        Refuse(403, CoopError::NotReached, "The team has not reached the reward's goal");
    }
    // Claiming again is no error: the row is already there, the insert is ignored and the answer
    // is the same.
    exchange.store.Execute(
        "INSERT OR IGNORE INTO coop_claims (coop_event_id, schedule_id, social_id, reward_id) VALUES (?, ?, ?, ?)",
        {int64_t{eventId}, int64_t{request.schedule_id}, player.socialId, int64_t{request.reward_id}});
    return teams::TeamRecord(exchange.store, player.membership.teamId, false);
}

/// The event that the player last added to, of the last schedule that ended with a reached reward left unclaimed,
/// or else of the current one.
Json CheckRewards(const NoMembers&, Exchange& exchange) {
    const Player player = RequireTeamPlayer(exchange);
    const int current = CurrentSchedule(exchange);
    // The highest schedule comes first, whichever team the points were added for. A player with no
    // scores gets event 1.
    const auto latest = exchange.store.Query(
        "SELECT coop_event_id FROM coop_scores WHERE social_id = ? ORDER BY schedule_id DESC LIMIT 1",
        {player.socialId});
    const int eventId = latest.empty() ? 1 : static_cast<int>(Sql::AsInt(latest.front().at(0)));
    // Only the schedule just before the current one is looked at. In the first week that is
    // schedule 0, which can have no scores through Increment, so its total is below each goal and
    // the current event is given.
    const Json ended = EventRecord(exchange, eventId, current - 1, player.membership, player.socialId);
    for (const Json& reward : ended["rewards"].Items()) {
        // The check reads the same record that the client would get. With a total of 6000 and only
        // reward 1 claimed, reward 2 with its goal of 5000 makes the ended week the answer; reward
        // 3 alone would not.
        if (!reward["claimed"].AsBool().value_or(false) &&
            ended["total_score"].AsLong().value_or(0) >= reward["goal"].AsLong().value_or(0)) {
            return ended;
        }
    }
    return EventRecord(exchange, eventId, current, player.membership, player.socialId);
}

// The primary keys do part of the work. Increment's ON CONFLICT must name exactly the columns of
// the coop_scores key, or SQLite rejects the statement, and the coop_claims key is what makes a
// second claim a duplicate to ignore.
[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS coop_scores (coop_event_id INTEGER NOT NULL, schedule_id INTEGER NOT NULL, team_id "
    "TEXT NOT NULL, social_id TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (coop_event_id, schedule_id, "
    "team_id, social_id));"
    "CREATE TABLE IF NOT EXISTS coop_claims (coop_event_id INTEGER NOT NULL, schedule_id INTEGER NOT NULL, social_id "
    "TEXT NOT NULL, reward_id INTEGER NOT NULL, PRIMARY KEY (coop_event_id, schedule_id, social_id, reward_id))");
// Each of these handlers begins with RequireTeamPlayer, which needs the signed player; a route
// added here without signed access could not rely on that.
[[maybe_unused]] const bool added = AddRoutes({
    {Method::Post, "/proxy/api/v1/team_coop_event", Access::Signed, Typed<Event>},
    {Method::Post, "/proxy/api/v1/team_coop_event/increment", Access::Signed, Typed<Increment>},
    {Method::Post, "/proxy/api/v1/team_coop_event/set_claimed", Access::Signed, Typed<SetClaimed>},
    {Method::Post, "/proxy/api/v1/team_coop_event/check_rewards", Access::Signed, Typed<CheckRewards>},
});

}  // namespace
}  // namespace backend::coop
