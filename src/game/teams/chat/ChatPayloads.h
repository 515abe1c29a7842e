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

    void Members(engine::JsonMembers& m) {
        m("id", Id);
        m("type", Type);
        m("channel", Channel);
        m("payload", Payload);
    }
};

/// "acked": the answer to a sent envelope, or a delivered history.
struct AckPayloadWrapper {
    std::string PayloadType;
    engine::Json Payload;
    std::string SourceEventId;

    void Members(engine::JsonMembers& m) {
        m("payload_type", PayloadType);
        m("payload", Payload);
        m("source_event_id", SourceEventId);
    }
};

/// "denied": why the server refused an envelope.
struct DeniedPayload {
    std::string Reason;
    std::string SourceEventId;

    void Members(engine::JsonMembers& m) {
        m("reason", Reason);
        m("source_event_id", SourceEventId);
    }
};

/// "message_deleted".
struct DeletedMessagePayload {
    std::string Id;

    void Members(engine::JsonMembers& m) { m("id", Id); }
};

struct HelpRequestData {
    int32_t Requested = 0;
    int32_t Received = 0;
    std::vector<std::string> Senders;

    void Members(engine::JsonMembers& m) {
        m("requested", Requested);
        m("received", Received);
        m("senders", Senders);
    }
};

struct RewardData {
    std::string RewardId;
    int32_t MaxReceiver = 0;
    std::vector<std::string> Receivers;

    void Members(engine::JsonMembers& m) {
        m("reward_id", RewardId);
        m("max_receiver", MaxReceiver);
        m("receivers", Receivers);
    }
};

struct JoinRequestData {
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;

    void Members(engine::JsonMembers& m) {
        m("social_id", SocialId);
        m("player_name", PlayerName);
        m("profile_picture", ProfilePicture);
    }
};

/// Who did it, and to whom: the content of an acceptance, a rejection and a kick.
struct JoinAcceptData {
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;
    std::string TargetSocialId;
    std::string TargetPlayerName;
    std::string TargetProfilePicture;

    void Members(engine::JsonMembers& m) {
        m("social_id", SocialId);
        m("player_name", PlayerName);
        m("profile_picture", ProfilePicture);
        m("target_social_id", TargetSocialId);
        m("target_player_name", TargetPlayerName);
        m("target_profile_picture", TargetProfilePicture);
    }
};
using JoinRejectData = JoinAcceptData;
using KickData = JoinAcceptData;

struct MemberLeftData {
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;
    std::string TeamId;

    void Members(engine::JsonMembers& m) {
        m("social_id", SocialId);
        m("player_name", PlayerName);
        m("profile_picture", ProfilePicture);
        m("team_id", TeamId);
    }
};

struct MemberRoleUpdatedData : JoinAcceptData {
    std::string TeamId;
    int32_t OldRole = 0;
    int32_t NewRole = 0;

    void Members(engine::JsonMembers& m) {
        JoinAcceptData::Members(m);
        m("team_id", TeamId);
        m("old_role", OldRole);
        m("new_role", NewRole);
    }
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

    void Members(engine::JsonMembers& m) {
        m("text_message", TextMessage);
        m("help_request", HelpRequest);
        m("reward", Reward);
        m("join_request", JoinRequest);
        m("join_accept", JoinAccept);
        m("join_reject", JoinReject);
        m("kick", Kick);
        m("member_left", MemberLeft);
        m("member_role_updated", MemberRoleUpdated);
    }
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

    void Members(engine::JsonMembers& m) {
        m("id", Id);
        m("sender", SenderId);
        m("sender_name", SenderName);
        m("sender_profile_picture", SenderProfilePicture);
        m("sender_status", SenderStatus);
        m("sender_badge", SenderBadge);
        m("sender_level", SenderLevel);
        m("payload_type", PayloadType);
        m("payload", SpecificPayload);
        m("created_at", CreatedAt);
        m("updated_at", UpdatedAt);
        m("version", Version);
        m("deleted_at", DeletedAt);
    }
};

/// Inside an "acked" of "history_delivered".
struct HistoryDeliveredPayload {
    std::vector<MessageContentPayload> Messages;
    bool HasMore = false;

    void Members(engine::JsonMembers& m) {
        m("messages", Messages);
        m("has_more", HasMore);
    }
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
