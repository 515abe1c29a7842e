#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vintral {

class TeamMember;

/// The kinds of team chat message. `TEAM_UPDATES` is declared and never made.
enum class ChatMessageType {
    TEXT = 0,
    HELP = 1,
    REWARD = 2,
    JOIN_REQUEST = 3,
    JOIN_ACCEPT = 4,
    TEAM_UPDATES = 5,
    JOIN_REJECT = 6,
    KICK = 7,
    MEMBER_LEFT = 8,
    MEMBER_ROLE_UPDATED = 9,
};

/// One message of a team's chat, as the team chat manager keeps it. Listeners get the object of the manager's list,
/// not a copy; an update from the backend replaces it with a new one.
class ChatMessage {
public:
    virtual ~ChatMessage() = default;

    /// The backend's message id; for a join request made from the team's list, "join_request_" + social id + "_" +
    /// the time in ticks.
    std::string ID;
    /// "team_" + the team id; empty on join requests made from the team's list.
    std::string Channel;
    /// At most the id, the name and the picture are filled.
    std::shared_ptr<TeamMember> Sender;
    ChatMessageType Type = ChatMessageType::TEXT;
    /// As the backend sends them.
    int64_t CreatedAt = 0;
    int64_t UpdatedAt = 0;

protected:
    explicit ChatMessage(ChatMessageType type) : Type(type) {}
};

class TextMessage final : public ChatMessage {
public:
    TextMessage() : ChatMessage(ChatMessageType::TEXT) {}
    std::string Text;
};

/// A member asks for helps, which others give one at a time.
class HelpMessage final : public ChatMessage {
public:
    explicit HelpMessage(int requestedAmount) : ChatMessage(ChatMessageType::HELP), Max(requestedAmount) {}

    int Max = 0;
    int Received = 0;
    /// Social ids of the members who helped.
    std::vector<std::string> Senders;

    bool IsHelpedByMe() const { return _isHelpedByMe; }
    /// Marks this player's help; the counts stay as the backend last sent them.
    void Help() { _isHelpedByMe = true; }

private:
    bool _isHelpedByMe = false;
};

/// A reward that at most `MaxReceiver` members may claim.
class RewardMessage final : public ChatMessage {
public:
    RewardMessage() : ChatMessage(ChatMessageType::REWARD) {}

    std::string RewardId;
    int MaxReceiver = 0;
    std::vector<std::string> Receivers;

    bool IsClaimedByMe() const { return _isClaimedByMe; }
    void Claim() { _isClaimedByMe = true; }

private:
    bool _isClaimedByMe = false;
};

class JoinRequestMessage final : public ChatMessage {
public:
    JoinRequestMessage() : ChatMessage(ChatMessageType::JOIN_REQUEST) {}
    std::string RequestingSocialId;
    std::string RequestingPlayerName;
    std::string RequestingProfilePicture;
};

/// A member who acted, and the player acted upon.
struct MemberActionFields {
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;
    std::string TargetSocialId;
    std::string TargetPlayerName;
    std::string TargetProfilePicture;
};

class JoinAcceptMessage final : public ChatMessage, public MemberActionFields {
public:
    JoinAcceptMessage() : ChatMessage(ChatMessageType::JOIN_ACCEPT) {}
    /// No member is named as having accepted: the team is open.
    bool AutoAccepted() const { return SocialId.empty(); }
};

class JoinRejectMessage final : public ChatMessage, public MemberActionFields {
public:
    JoinRejectMessage() : ChatMessage(ChatMessageType::JOIN_REJECT) {}
};

class KickMessage final : public ChatMessage, public MemberActionFields {
public:
    KickMessage() : ChatMessage(ChatMessageType::KICK) {}
};

class MemberLeftMessage final : public ChatMessage {
public:
    MemberLeftMessage() : ChatMessage(ChatMessageType::MEMBER_LEFT) {}
    std::string SocialId;
    std::string PlayerName;
    std::string ProfilePicture;
    std::string TeamId;
};

class MemberRoleUpdatedMessage final : public ChatMessage, public MemberActionFields {
public:
    MemberRoleUpdatedMessage() : ChatMessage(ChatMessageType::MEMBER_ROLE_UPDATED) {}
    std::string TeamId;
    /// `TeamMemberRole` numbers.
    int OldRole = 0;
    int NewRole = 0;
};

}  // namespace vintral
