/*
 * Builds the channel names of teams and players and the messages sent on them. A message is first
 * kept through KeepChatMessage, and what that returns is what gets published, so both come from
 * one call. ActionData looks its players up when it is called, and its result can go into several
 * messages or be extended by the caller first.
 */
#include "backend/team/TeamMessages.h"

#include "backend/chat/ChatMessages.h"
#include "backend/team/Teams.h"

namespace backend::teams {

using namespace engine;

std::string TeamChannel(std::string_view teamId) {
    return "team_" + std::string(teamId);
}

std::string PlayerChannel(std::string_view socialId) {
    return "player_" + std::string(socialId);
}

void PostTeamMessage(Exchange& exchange, std::string_view channel, std::string_view senderSocialId,
                     std::string_view payloadType, const Json& data) {
    exchange.Publish(std::string(channel), "message_created",
                     KeepChatMessage(exchange.store, channel, ChatSenderOf(exchange.store, senderSocialId), payloadType,
                                     Json::Object().Set(std::string(payloadType), data), exchange.now));
}

Json ActionData(Sql::Database& store, std::string_view actorSocialId, std::string_view targetSocialId) {
    const Json actor = actorSocialId.empty() ? Json() : PlayerInfo(store, actorSocialId);
    const Json target = PlayerInfo(store, targetSocialId);
    // Gives null for info that is null, so that a message without an actor still has its
    // player_name and profile_picture members.
    const auto text = [](const Json& info, const char* member) {
        return info.IsNull() ? Json() : Json(info[member].AsText());
    };
    return Json::Object()
        .Set("social_id", actorSocialId.empty() ? Json() : Json(std::string(actorSocialId)))
        .Set("player_name", text(actor, "player_name"))
        .Set("profile_picture", text(actor, "profile_picture"))
        .Set("target_social_id", std::string(targetSocialId))
        .Set("target_player_name", target["player_name"].AsText())
        .Set("target_profile_picture", target["profile_picture"].AsText());
}

}  // namespace backend::teams
