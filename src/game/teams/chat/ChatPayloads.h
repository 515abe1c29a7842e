#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/Record.h"

/// The records of the chat's envelopes, in both directions. A member that is none is not written, and one that arrives
/// as null stays unset (ChatJson.h reads and writes them so).
namespace vintral {
// The chat's records keep their short names in a namespace of their own: the pass has a `RewardData` too, and two
// records of one name in one program would share one reader and writer, whichever the linker kept.
inline namespace chat {

/// An envelope as the server sends it. The payload stays unread until the type says what it holds.
struct IncomingMessageWrapper {
    std::string Id;
    std::string Type;
    std::string Channel;
    engine::Json Payload;

    JSON_NAMED_MEMBERS("id, type, channel, payload", Id, Type, Channel, Payload)
};

/// "acked": the answer to a sent envelope, or a delivered history.
struct AckPayloadWrapper {
    std::string PayloadType;
    engine::Json Payload;
    std::string SourceEventId;

    JSON_NAMED_MEMBERS("payload_type, payload, source_event_id", PayloadType, Payload, SourceEventId)
};

/// "denied": why the server refused an envelope.
struct DeniedPayload {
    std::string Reason;
    std::string SourceEventId;

    JSON_NAMED_MEMBERS("reason, source_event_id", Reason, SourceEventId)
};

/// "message_deleted".
struct DeletedMessagePayload {
    std::string Id;

    JSON_NAMED_MEMBERS("id", Id)
};

struct HelpRequestData {
    int32_t Requested = 0;
    int32_t Received = 0;
    std::vector<std::string> Senders;

    JSON_NAMED_MEMBERS("requested, received, senders", Requested, Received, Senders)
};

struct RewardData {
    std::string RewardId;
    int32_t MaxReceiver = 0;
    std::vector<std::string> Receivers;

    JSON_NAMED_MEMBERS("reward_id, max_receiver, receivers", RewardId, MaxReceiver, Receivers)
};

struct JoinRequestData {
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;

    JSON_NAMED_MEMBERS("social_id, player_name, profile_picture", SocialId, PlayerName, ProfilePicture)
};

/// Who did it, and to whom: the content of an acceptance, a rejection and a kick.
struct JoinAcceptData {
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;
    std::string TargetSocialId;
    std::string TargetPlayerName;
    std::string TargetProfilePicture;

    JSON_NAMED_MEMBERS(
        "social_id, player_name, profile_picture, target_social_id, target_player_name, target_profile_picture",
        SocialId, PlayerName, ProfilePicture, TargetSocialId, TargetPlayerName, TargetProfilePicture)
};
using JoinRejectData = JoinAcceptData;
using KickData = JoinAcceptData;

struct MemberLeftData {
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;
    std::string TeamId;

    JSON_NAMED_MEMBERS("social_id, player_name, profile_picture, team_id", SocialId, PlayerName, ProfilePicture, TeamId)
};

struct MemberRoleUpdatedData : JoinAcceptData {
    std::string TeamId;
    int32_t OldRole = 0;
    int32_t NewRole = 0;

    JSON_NAMED_MEMBERS_AFTER(JoinAcceptData, "team_id, old_role, new_role", TeamId, OldRole, NewRole)
};

/// A chat message's content: the member that "payload_type" names is the one set.
struct MessagePayload {
    static constexpr bool OmitsNulls = true;

    std::optional<std::string> TextMessage;
    std::optional<HelpRequestData> HelpRequest;
    std::optional<RewardData> Reward;
    std::optional<JoinRequestData> JoinRequest;
    std::optional<JoinAcceptData> JoinAccept;
    std::optional<JoinRejectData> JoinReject;
    std::optional<KickData> Kick;
    std::optional<MemberLeftData> MemberLeft;
    std::optional<MemberRoleUpdatedData> MemberRoleUpdated;

    JSON_NAMED_MEMBERS(
        "text_message, help_request, reward, join_request, join_accept, join_reject, kick, member_left, "
        "member_role_updated",
        TextMessage, HelpRequest, Reward, JoinRequest, JoinAccept, JoinReject, Kick, MemberLeft, MemberRoleUpdated)
};

/// One chat message as the server keeps it.
struct MessageContentPayload {
    static constexpr bool OmitsNulls = true;

    std::string Id;
    std::string SenderId;
    std::string SenderName;
    std::string SenderProfilePicture;
    int32_t SenderStatus = 0;
    int32_t SenderBadge = 0;
    int32_t SenderLevel = 0;
    std::string PayloadType;
    std::optional<MessagePayload> SpecificPayload;
    int64_t CreatedAt = 0;
    int64_t UpdatedAt = 0;
    int64_t Version = 0;
    std::optional<int64_t> DeletedAt;

    JSON_NAMED_MEMBERS(
        "id, sender, sender_name, sender_profile_picture, sender_status, sender_badge, sender_level, payload_type, "
        "payload, created_at, updated_at, version, deleted_at",
        Id, SenderId, SenderName, SenderProfilePicture, SenderStatus, SenderBadge, SenderLevel, PayloadType,
        SpecificPayload, CreatedAt, UpdatedAt, Version, DeletedAt)
};

/// Inside an "acked" of "history_delivered".
struct HistoryDeliveredPayload {
    std::vector<MessageContentPayload> Messages;
    bool HasMore = false;

    JSON_NAMED_MEMBERS("messages, has_more", Messages, HasMore)
};

/// What the client sends. A none member is left out.
struct NewMessagePayload {
    std::optional<std::string> body;
    JSON_MEMBERS(body)
};

struct RequestHelpPayload {
    int32_t requested = 0;
    JSON_MEMBERS(requested)
};

struct GrantRewardPayload {
    static constexpr bool OmitsNulls = true;
    int32_t max_receiver = 0;
    std::optional<std::string> reward_id;
    JSON_MEMBERS(max_receiver, reward_id)
};

/// "send_help" and "claim_reward".
struct TargetMessagePayload {
    std::optional<std::string> target_message_id;
    JSON_MEMBERS(target_message_id)
};

struct HistoryRequestedPayload {
    static constexpr bool OmitsNulls = true;
    std::optional<std::string> from_message_id;
    int32_t limit = 0;
    std::string request_id;
    JSON_MEMBERS(from_message_id, limit, request_id)
};

}  // namespace chat
}  // namespace vintral
