#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/json/Json.h"
#include "game/social/GenericResponseOps.h"

namespace vintral {

struct GetInboxRequest : SocialBaseData {};

struct MarkAsReadRequest : SocialBaseData {
    int Id = 0;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "id", Id)
};

struct InboxItem {
    int Id = 0;
    std::string OwnerSocialId;
    std::string SenderSocialId;
    /// The sender's summary as the teams' records give it; carried, not read.
    engine::Json SenderPlayerInfo;
    std::string Metadata;
    std::string CreatedAt;
    JSON_NAMED_MEMBERS("id, owner_social_id, sender_social_id, sender_player_info, metadata, created_at", Id,
                       OwnerSocialId, SenderSocialId, SenderPlayerInfo, Metadata, CreatedAt)
};

struct InboxResponse {
    std::vector<InboxItem> Items;
    JSON_NAMED_MEMBERS("items", Items)
};

class InboxOperationException : public std::runtime_error {
public:
    explicit InboxOperationException(const std::string& message) : std::runtime_error(message) {}
    InboxOperationException(const std::string& message, const std::exception& inner)
        : std::runtime_error(message), innerMessage(inner.what()) {}

    /// What the request itself failed with.
    std::string innerMessage;
};

class InboxOps : public GenericResponseOps {
public:
    engine::Task<InboxResponse> GetInboxAsync(const GetInboxRequest& request) const;
    engine::Task<> MarkAsReadAsync(const MarkAsReadRequest& request) const;
};

/// Builds the inbox's requests.
class InboxApi {
public:
    static InboxApi& Instance();
    engine::Task<InboxResponse> GetInboxAsync();
    engine::Task<> MarkAsReadAsync(int inboxItemId);

private:
    InboxOps _ops;
};

/// The inbox's failures as InboxOperationException.
namespace InboxService {
engine::Task<std::vector<InboxItem>> GetInboxAsync();
engine::Task<> MarkAsReadAsync(int inboxItemId);
}  // namespace InboxService

/// The player's inbox on the backend. Nothing here fails: a failure is logged and gives an empty list, or false.
namespace InboxManager {
engine::Task<std::vector<InboxItem>> GetInbox();
engine::Task<bool> MarkAsRead(int inboxItemId);
}  // namespace InboxManager

}  // namespace vintral
