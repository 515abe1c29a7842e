#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine::Sql {
class Database;
}

namespace backend {

class SocketHub;

/// Who a chat message is from, as its readers see it.
struct ChatSender {
    std::string socialId;
    std::string name;
    std::string profilePicture;
    int64_t status = 0;
    int64_t badge = 0;
    int64_t level = 0;
};

/// The sender of that social id as the players' records have them; the id alone for one they do not hold, such as
/// "system-admin".
ChatSender ChatSenderOf(engine::Sql::Database& store, std::string_view socialId);

/// Keeps a message of a channel and gives it as the chat's clients read it: "id", "sender", "payload_type", the
/// content under "payload" ({"text_message": …}, {"help_request": {…}}, …) and its times in Unix milliseconds. Ids
/// grow with each message and sort as they grow, so a client's order by id is the order they were written in.
engine::Json KeepChatMessage(engine::Sql::Database& store, std::string_view channel, const ChatSender& sender,
                             std::string_view payloadType, const engine::Json& content, int64_t nowTicks);
/// Keeps it, and sends it as "message_created" to the channel's members.
engine::Json PostChatMessage(engine::Sql::Database& store, SocketHub& hub, std::string_view channel,
                             const ChatSender& sender, std::string_view payloadType, const engine::Json& content,
                             int64_t nowTicks);

/// A kept message of the channel, by its id.
std::optional<engine::Json> FindChatMessage(engine::Sql::Database& store, std::string_view channel,
                                            std::string_view id);
/// Writes its new content, a later time and the next version, and gives it so.
engine::Json ChangeChatMessage(engine::Sql::Database& store, std::string_view channel, std::string_view id,
                               const engine::Json& content, int64_t nowTicks);

/// At most `limit` messages of the channel, oldest first: the latest ones, or the latest before `beforeId`, as many as
/// fit in `mostBytes` of JSON (one at least); and whether there are older ones still.
struct ChatPage {
    engine::Json messages = engine::Json::Array();
    bool hasMore = false;
};
ChatPage ChatHistory(engine::Sql::Database& store, std::string_view channel, std::string_view beforeId, int64_t limit,
                     size_t mostBytes);

}  // namespace backend
