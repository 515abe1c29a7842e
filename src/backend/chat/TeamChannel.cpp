// A team's chat channel, "team_" and the team's id: only its members join it, and what they send there is kept for
// the history and played to every member.

#include <algorithm>

#include "backend/Backend.h"
#include "backend/Exchange.h"
#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "backend/Sockets.h"
#include "backend/chat/ChatMessages.h"
#include "engine/core/Log.h"
#include "engine/store/Sql.h"

namespace backend {
namespace {

using namespace engine;

// Used both to register the channels and to cut the team's id out of a channel's name, so the two
// cannot drift apart.
constexpr std::string_view TeamPrefix = "team_";
/// The most helps a member may ask for at once, and the most members a reward may go to.
constexpr int64_t MostHelps = 100;
constexpr int64_t MostReceivers = 100;
/// The most messages one history delivers.
constexpr int64_t LongestHistory = 100;

/// The teams' records decide: a member of the team whose id follows the prefix.
bool IsTeamMember(const SocketIdentity& who, std::string_view channel, Backend& backend) {
    // "team_42" gives "42". The channel must begin with the prefix, as nothing here checks it.
    const std::string teamId(channel.substr(TeamPrefix.size()));
    bool isMember = false;
    try {
        // The join to players ties the social id to the socket's user id: a member's social id
        // counts only when it belongs to the user who is connected.
        backend.WithStore([&](Sql::Database& store) {
            isMember = store
                           .QueryValue(
                               "SELECT 1 FROM team_members m JOIN players p ON p.social_id = m.social_id "
                               "WHERE m.team_id = ? AND m.social_id = ? AND p.user_id = ?",
                               {teamId, who.socialId, who.userId})
                           .has_value();
        });
    } catch (const std::exception& error) {
        // A failed read is logged and isMember stays false, so the socket is kept out of the
        // channel when the store cannot answer.
        Log::Error("[TeamChannel] The membership of a socket could not be read: {}", error.what());
    }
    return isMember;
}

// Tells a wrong type from a number out of range by their error codes. Both bounds are allowed
// values, so 1 and 100 pass for a range of 1 to 100.
int64_t WholeNumber(const Json& payload, std::string_view member, int64_t least, int64_t most) {
    const std::optional<int64_t> value = payload[member].AsLong();
    // Both tests are needed: the value must be a JSON number, and AsLong must be able to give it.
    if (!payload[member].IsNumber() || !value) {
        throw Refusal(400, ErrorCode::WrongType, fmt::format("The member {} must be a whole number", member));
    }
    if (*value < least || *value > most) {
        throw Refusal(400, ErrorCode::BadRequest, fmt::format("The member {} is out of its range", member));
    }
    return *value;
}

// The type is checked before AsText is read; the length limit is left to CheckText.
std::string Text(const Json& payload, std::string_view member, size_t longest) {
    const Json& value = payload[member];
    if (!value.IsText()) throw Refusal(400, ErrorCode::WrongType, fmt::format("The member {} must be a text", member));
    CheckText(value.AsText(), member, longest);
    return value.AsText();
}

/// The kept message that a help or a claim answers, of the kind it must be.
Json Target(Sql::Database& store, const SocketFrame& frame, std::string_view payloadType) {
    const std::string id = Text(frame.envelope.payload, "target_message_id", Limits::LongestName);
    std::optional<Json> target = FindChatMessage(store, frame.envelope.channel, id);
    // A message of another kind gets the same answer as one that is absent. Past this point
    // callers may read the payload member that belongs to the kind they asked for.
    if (!target || (*target)["payload_type"].AsText() != payloadType) {
        throw Refusal(404, ErrorCode::NotFound, "There is no such message in this channel");
    }
    return *target;
}

/// Adds the sender to a list of the message's content, once, while the list has room.
Json Joined(const Json& list, const std::string& socialId, int64_t room) {
    // A fresh list is built because the given one is const. The search for the sender runs before
    // the check for room, so a member who has already answered a full message is told that, and
    // not that it is full.
    Json joined = Json::Array();
    for (const Json& item : list.Items()) {
        if (item.AsText() == socialId) throw Refusal(400, ErrorCode::BadRequest, "The sender has done this already");
        joined.Add(item);
    }
    // With room for 3, a list of 2 takes one more and a list of 3 refuses. A room of 0, which
    // callers pass when the message lacks its number, refuses everyone.
    if (static_cast<int64_t>(joined.Items().size()) >= room) {
        throw Refusal(400, ErrorCode::BadRequest, "Nobody more may answer this message");
    }
    joined.Add(socialId);
    return joined;
}

// The sender is looked up from the socket's own identity, so nothing in the payload can change who
// the message is from. The acknowledgement comes last and goes out only if keeping and publishing
// did not throw.
void Post(Sql::Database& store, SocketFrame& frame, std::string_view payloadType, const Json& content) {
    PostChatMessage(store, frame.hub, frame.envelope.channel, ChatSenderOf(store, frame.sender.socialId), payloadType,
                    content, frame.now);
    frame.hub.Acknowledge(frame.connection, frame.envelope, frame.envelope.type);
}

// The content replaces the old one whole, so callers must carry over each member they want to
// keep. The target must come from the frame's channel, as Target ensures, or the change finds no
// row. Members are sent the message as it was read back, with its new version and time.
void Update(Sql::Database& store, SocketFrame& frame, const Json& target, const Json& content) {
    const Json changed = ChangeChatMessage(store, frame.envelope.channel, target["id"].AsText(), content, frame.now);
    frame.hub.Publish(frame.envelope.channel, "message_updated", changed);
    frame.hub.Acknowledge(frame.connection, frame.envelope, frame.envelope.type);
}

// Adds the sender to a help request's list and writes the request anew. A request for 3 helps with
// one sender so far becomes "received" 2 with two senders. Refusals are thrown before Update, so
// they leave the message unchanged.
void SendHelp(Sql::Database& store, SocketFrame& frame) {
    const Json target = Target(store, frame, "help_request");
    if (target["sender"].AsText() == frame.sender.socialId) {
        throw Refusal(400, ErrorCode::BadRequest, "A member cannot help their own request");
    }
    const Json& help = target["payload"]["help_request"];
    const int64_t requested = help["requested"].AsLong().value_or(0);
    // "received" is counted from this list and not raised by one, so the number and the list
    // agree.
    const Json senders = Joined(help["senders"], frame.sender.socialId, requested);
    Update(store, frame, target,
           Json::Object().Set("help_request", Json::Object()
                                                  .Set("requested", requested)
                                                  .Set("received", static_cast<int64_t>(senders.Items().size()))
                                                  .Set("senders", senders)));
}

// Works as SendHelp does, but the reward's own sender may claim it too. The reward's id and limit
// are copied across because Update would otherwise drop them. Joined throws while the content is
// being built, before anything is written.
void ClaimReward(Sql::Database& store, SocketFrame& frame) {
    const Json target = Target(store, frame, "reward");
    const Json& reward = target["payload"]["reward"];
    const int64_t most = reward["max_receiver"].AsLong().value_or(0);
    Json content =
        Json::Object().Set("reward", Json::Object()
                                         .Set("reward_id", reward["reward_id"])
                                         .Set("max_receiver", most)
                                         .Set("receivers", Joined(reward["receivers"], frame.sender.socialId, most)));
    Update(store, frame, target, content);
}

// The page goes to the asking connection alone, as its acknowledgement, and is not published to
// the channel.
void DeliverHistory(Sql::Database& store, SocketFrame& frame) {
    const Json& payload = frame.envelope.payload;
    // A starting id that is absent or not a text counts as none, so the history begins at the
    // newest message.
    const std::string from = payload["from_message_id"].IsText() ? payload["from_message_id"].AsText() : "";
    // A limit out of range is brought into it and not refused: 500 becomes 100, -5 becomes 0, and
    // a missing one becomes 100.
    const int64_t limit = std::clamp<int64_t>(payload["limit"].AsLong().value_or(LongestHistory), 0, LongestHistory);
    // The whole answer is one message that the game's client must take: beside the messages it holds the frame's own
    // ids, each at most a frame long.
    const ChatPage page = ChatHistory(store, frame.envelope.channel, from, limit,
                                      Limits::LargestSentMessage - 2 * Limits::LargestFrame - 1024);
    // The acknowledgement has its own type here, where the other frames get their own type back.
    // The request's id is returned as it came, so the client can match the answer to its question.
    frame.hub.Acknowledge(frame.connection, frame.envelope, "history_delivered",
                          Json::Object()
                              .Set("messages", page.messages)
                              .Set("has_more", page.hasMore)
                              .Set("request_id", payload["request_id"]));
}

// Chooses the action by the frame's type. The whole choice runs inside one WithStore call, so
// finding a message and changing it happen in the same visit to the store. Refusals leave as
// exceptions, and a frame that is refused gets no acknowledgement from here.
void OnTeamFrame(SocketFrame& frame, Backend& backend) {
    const std::string& type = frame.envelope.type;
    const Json& payload = frame.envelope.payload;
    backend.WithStore([&](Sql::Database& store) {
        if (type == "new_message") {
            const std::string body = Text(payload, "body", Limits::LongestText);
            // An empty body and one of spaces, tabs and line breaks alone both end here. A body
            // that passes is kept as it was sent, with its outer spaces.
            if (body.find_first_not_of(" \t\r\n") == std::string::npos) {
                throw Refusal(400, ErrorCode::BadRequest, "The message is empty");
            }
            Post(store, frame, "text", Json::Object().Set("text_message", body));
        } else if (type == "request_help") {
            // The request starts with nobody in "senders"; SendHelp reads these same member names
            // later, so they must change together.
            const int64_t requested = WholeNumber(payload, "requested", 1, MostHelps);
            Post(store, frame, "help_request",
                 Json::Object().Set(
                     "help_request",
                     Json::Object().Set("requested", requested).Set("received", 0).Set("senders", Json::Array())));
        } else if (type == "grant_reward") {
            // The limit is stored in the message, where ClaimReward reads it back as the room for
            // receivers.
            const int64_t most = WholeNumber(payload, "max_receiver", 1, MostReceivers);
            // A null id is allowed and kept as an empty text; any other value must be a text
            // within the length limit.
            const std::string rewardId =
                payload["reward_id"].IsNull() ? "" : Text(payload, "reward_id", Limits::LongestName);
            Post(store, frame, "reward",
                 Json::Object().Set("reward", Json::Object()
                                                  .Set("reward_id", rewardId)
                                                  .Set("max_receiver", most)
                                                  .Set("receivers", Json::Array())));
        } else if (type == "send_help") {
            SendHelp(store, frame);
        } else if (type == "claim_reward") {
            ClaimReward(store, frame);
        } else if (type == "history_requested") {
            DeliverHistory(store, frame);
        } else {
            throw Refusal(400, ErrorCode::BadRequest, "A team's channel does not take this type");
        }
    });
}

// Runs while the program's static objects are set up. TeamPrefix is a compile-time constant, so it
// is ready by then.
[[maybe_unused]] const bool channels = AddChannels({{TeamPrefix, IsTeamMember, OnTeamFrame}});

}  // namespace
}  // namespace backend
