#pragma once

#include <string_view>

namespace backend {
class Backend;
}

/// Gives the backend a player of this user id and social id, as its first fetch would.
void SeedPlayer(backend::Backend& backend, std::string_view userId, std::string_view socialId);

/// Makes that player a member of the team, as the teams' records would after a join.
void SeedTeamMember(backend::Backend& backend, std::string_view teamId, std::string_view socialId);
