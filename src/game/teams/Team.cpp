/*
 * Answers questions about a team from the entries and stats the object already holds, and passes
 * its actions on to the static functions of `TeamService`. Replies to a join or an update are
 * copied back into the object by `TeamService::UpdateFromResponse`; the other actions leave its
 * fields as they were, so they can lag behind the backend. The absorbed failures are those thrown
 * as `TeamOperationException`; other exception types are not caught here.
 */
#include "game/teams/Team.h"

#include "game/social/Social.h"
#include "game/teams/TeamService.h"
#include "services/publisher/OlvendLog.h"

namespace vintral {

using namespace engine;
using OlvendSDK::OlvendLog::LogError;

namespace {

constexpr std::string_view Tag = "Team";

void LogFailure(std::string_view text, const std::exception& error) {
    LogError(Tag, std::string(text) + error.what());
}

}  // namespace

// The result shares its entries with `members`, so a change to one shows in both. Null entries are
// dropped: with five entries, one null and one whose role is no membership, three come back.
std::vector<std::shared_ptr<TeamMember>> Team::GetTeamMembers() const {
    std::vector<std::shared_ptr<TeamMember>> found;
    for (const std::shared_ptr<TeamMember>& member : members) {
        if (member && IsMembershipRole(static_cast<int>(member->role))) found.push_back(member);
    }
    return found;
}

bool Team::IsMember() const {
    const std::string ownId = Social::Instance().GetPlayer().socialId;
    return std::ranges::any_of(members, [&](const std::shared_ptr<TeamMember>& member) {
        return member && member->id == ownId && IsMembershipRole(static_cast<int>(member->role));
    });
}

// The pointer is borrowed from `TeamStat`, so don't keep it past a change or replacement of that
// list.
const Objective* Team::GetStat(std::string_view statMetaId) const {
    if (!TeamStat || statMetaId.empty()) return nullptr;
    for (const std::shared_ptr<Objective>& objective : TeamStat->CurrentObjectives) {
        if (objective && objective->Id == statMetaId) return objective.get();
    }
    return nullptr;
}

// A missing stat and one that stands at 0 both give 0; use `GetStat` to tell them apart.
int64_t Team::GetStatValue(std::string_view statMetaId) const {
    const Objective* objective = GetStat(statMetaId);
    return objective ? objective->Value : 0;
}

Task<> Team::JoinAsync() {
    std::optional<TeamResponse> joined;
    try {
        joined = co_await TeamService::JoinTeamAsync(id);
    } catch (const TeamOperationException& error) {
        LogFailure("Failed to join team: ", error);
    }
    // Left out of the `try`, so an error while copying the reply is not logged as a failed join.
    // After a failure `joined` is still empty and the team stays unchanged.
    if (joined) TeamService::UpdateFromResponse(*joined, *this);
}

Task<> Team::LeaveAsync() {
    try {
        co_await TeamService::LeaveTeamAsync();
    } catch (const TeamOperationException& error) {
        LogFailure("Failed to leave team: ", error);
    }
}

Task<> Team::UpdateTeamInfoAsync(std::string name, int requiredLevel, TeamType teamType,
                                 std::optional<std::string> description, int badgeId, int capacity) {
    // The service takes `capacity` second, while this method takes it last; the neighbouring
    // integers would swap without a compiler error.
    const std::optional<TeamResponse> updated = co_await TeamService::UpdateTeamAsync(
        std::move(name), capacity, requiredLevel, static_cast<int>(teamType), std::move(description), badgeId);
    if (!updated) throw TeamOperationException("The update's reply holds no team");
    TeamService::UpdateFromResponse(*updated, *this);
}

// The coroutine holds only a reference, so `member` has to live until its id has been read.
Task<> Team::KickMemberAsync(const TeamMember& member) {
    try {
        co_await TeamService::KickMemberAsync(member.id);
    } catch (const TeamOperationException& error) {
        LogFailure("Failed to kick member: ", error);
    }
}

Task<std::vector<std::shared_ptr<TeamMember>>> Team::GetJoinRequestsAsync() {
    try {
        co_return co_await TeamService::GetJoinRequestsAsync();
    } catch (const TeamOperationException& error) {
        LogFailure("Failed to get join requests: ", error);
    }
    // Callers can't tell a failed request from a team with no requests; only the log shows the
    // difference.
    co_return std::vector<std::shared_ptr<TeamMember>>();
}

Task<> Team::AcceptJoinRequestAsync(std::string requestingSocialId) {
    try {
        co_await TeamService::AcceptJoinRequestAsync(std::move(requestingSocialId));
    } catch (const TeamOperationException& error) {
        LogFailure("Failed to accept join request: ", error);
    }
}

Task<> Team::RejectJoinRequestAsync(std::string requestingSocialId) {
    try {
        co_await TeamService::RejectJoinRequestAsync(std::move(requestingSocialId));
    } catch (const TeamOperationException& error) {
        LogFailure("Failed to reject join request: ", error);
    }
}

Task<> Team::IncrementStatAsync(int incrementValue, std::string statId) {
    try {
        co_await TeamService::IncrementStatAsync(incrementValue, std::move(statId));
    } catch (const TeamOperationException& error) {
        LogFailure("Error incrementing objective: ", error);
    }
}

Task<> Team::UpdateStatAsync(std::string statMetaId, StatOp op, int64_t val) {
    try {
        co_await TeamService::UpdateTeamStatAsync(std::move(statMetaId), op, val);
    } catch (const TeamOperationException& error) {
        LogFailure("Error updating team stat: ", error);
    }
}

}  // namespace vintral
