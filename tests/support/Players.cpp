/*
 * Writes rows straight into the backend's store, with the ids bound as parameters and fixed values
 * for the other columns.
 */
#include "support/Players.h"

#include <string>

#include "backend/Backend.h"
#include "engine/store/Sql.h"

void SeedPlayer(backend::Backend& backend, std::string_view userId, std::string_view socialId) {
    backend.WithStore([&](engine::Sql::Database& store) {
        store.Execute(
            "INSERT INTO players (user_id, social_id, country, player_name, profile_picture, content, status, badge, "
            "level, server_id, created) VALUES (?, ?, 'US', '', '', '', 0, 0, 0, 1, 0)",
            {std::string(userId), std::string(socialId)});
    });
}

void SeedTeamMember(backend::Backend& backend, std::string_view teamId, std::string_view socialId) {
    backend.WithStore([&](engine::Sql::Database& store) {
        // The social id is bound first, as the column list has it, which is the reverse of this
        // function's own arguments.
        store.Execute(
            "INSERT INTO team_members (social_id, team_id, role, score, helps, joined) VALUES (?, ?, 1, 0, 0, 0)",
            {std::string(socialId), std::string(teamId)});
    });
}
