#pragma once

#include <string>
#include <string_view>

#include "backend/Exchange.h"
#include "engine/json/Json.h"
#include "engine/store/Sql.h"

// What a team's changes tell its chat channel, and the player acted upon on their own.
namespace backend::teams {

/// "team_" and the team's id.
std::string TeamChannel(std::string_view teamId);
/// "player_" and the player's social id.
std::string PlayerChannel(std::string_view socialId);

/// Keeps a message from `senderSocialId` on `channel` with the chat's messages, `data` being the member of
/// `payloadType` in its payload, and sends it as "message_created" once the request's writes are committed.
void PostTeamMessage(Exchange& exchange, std::string_view channel, std::string_view senderSocialId,
                     std::string_view payloadType, const engine::Json& data);

/// The member who acted and the player acted upon, as join, kick and role messages carry them. An empty actor is
/// written as null.
engine::Json ActionData(engine::Sql::Database& store, std::string_view actorSocialId, std::string_view targetSocialId);

}  // namespace backend::teams
