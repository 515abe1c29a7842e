/*
 * Keeps chat messages in one SQL table and turns its rows into the JSON that clients read. A row's
 * sequence number is its identity: it goes out as a zero-padded id and is parsed back strictly
 * when an id comes in. Writing goes through a read, so a message just kept or changed has the same
 * form as one from the history. Changing a message needs one that is already there, so callers
 * find it first. The functions hold no state of their own; the store and the socket hub are passed
 * in.
 */
#include "backend/chat/ChatMessages.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "backend/Routes.h"
#include "backend/Sockets.h"
#include "engine/core/Calendar.h"
#include "engine/store/Sql.h"

namespace backend {
namespace {

using namespace engine;

// FromRow reads these columns by position, 0 to 11, so a column added or moved here must be
// matched there. The text ends in a space because the callers append their WHERE directly.
constexpr std::string_view MessageColumns =
    "SELECT seq, sender, sender_name, sender_profile_picture, sender_status, sender_badge, sender_level, "
    "payload_type, content, created_at, updated_at, version FROM chat_messages ";

// Ticks are first moved to the Unix epoch and then divided by the ticks in a millisecond; what is
// left over is dropped.
int64_t Milliseconds(int64_t ticks) {
    return (ticks - Calendar::UnixEpochTicks) / (Calendar::TicksPerSecond / 1000);
}

/// Wide enough for any sequence, so that the ids sort as their numbers do.
std::string IdOf(int64_t sequence) {
    // Sequence 42 becomes "0000000000000042"; without the zeros, "10" would sort before "9".
    return fmt::format("{:016d}", sequence);
}

// Takes back only what IdOf writes: the whole text must be read as a number and be 16 characters
// long. "42" is a number but too short, so it gives nothing, as does a text with a letter at its
// end.
std::optional<int64_t> SequenceOf(std::string_view id) {
    int64_t sequence = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), sequence);
    if (error != std::errc() || end != id.data() + id.size() || id.size() != 16) return std::nullopt;
    return sequence;
}

// The content column holds JSON as text, so it is parsed here; set as it stands, it would reach
// clients as a quoted string.
Json FromRow(const Sql::Row& row) {
    return Json::Object()
        .Set("id", IdOf(Sql::AsInt(row.at(0))))
        .Set("sender", Sql::AsText(row.at(1)))
        .Set("sender_name", Sql::AsText(row.at(2)))
        .Set("sender_profile_picture", Sql::AsText(row.at(3)))
        .Set("sender_status", Sql::AsInt(row.at(4)))
        .Set("sender_badge", Sql::AsInt(row.at(5)))
        .Set("sender_level", Sql::AsInt(row.at(6)))
        .Set("payload_type", Sql::AsText(row.at(7)))
        .Set("payload", Json::Parse(Sql::AsText(row.at(8))))
        .Set("created_at", Sql::AsInt(row.at(9)))
        .Set("updated_at", Sql::AsInt(row.at(10)))
        .Set("version", Sql::AsInt(row.at(11)));
}

}  // namespace

ChatSender ChatSenderOf(Sql::Database& store, std::string_view socialId) {
    const auto rows =
        store.Query("SELECT player_name, profile_picture, status, badge, level FROM players WHERE social_id = ?",
                    {std::string(socialId)});
    // A player who is not found is no error: the name and picture stay empty and the numbers stay
    // 0, which the table's NOT NULL columns accept.
    if (rows.empty()) return {.socialId = std::string(socialId)};
    const Sql::Row& row = rows.front();
    return {.socialId = std::string(socialId),
            .name = Sql::AsText(row.at(0)),
            .profilePicture = Sql::AsText(row.at(1)),
            .status = Sql::AsInt(row.at(2)),
            .badge = Sql::AsInt(row.at(3)),
            .level = Sql::AsInt(row.at(4))};
}

// The sender's name, picture, status, badge and level are copied into the row, so a later change
// to the player leaves old messages as they were. Both times come from one clock value and the
// version starts at 1. The dereference at the end relies on the row just inserted being found by
// its new id.
Json KeepChatMessage(Sql::Database& store, std::string_view channel, const ChatSender& sender,
                     std::string_view payloadType, const Json& content, int64_t nowTicks) {
    const int64_t now = Milliseconds(nowTicks);
    const auto rows = store.Query(
        "INSERT INTO chat_messages (channel, sender, sender_name, sender_profile_picture, sender_status, "
        "sender_badge, sender_level, payload_type, content, created_at, updated_at, version) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1) RETURNING seq",
        {std::string(channel), sender.socialId, sender.name, sender.profilePicture, sender.status, sender.badge,
         sender.level, std::string(payloadType), content.Dump(), now, now});
    return *FindChatMessage(store, channel, IdOf(Sql::AsInt(rows.at(0).at(0))));
}

Json PostChatMessage(Sql::Database& store, SocketHub& hub, std::string_view channel, const ChatSender& sender,
                     std::string_view payloadType, const Json& content, int64_t nowTicks) {
    // Keeping comes first: if the insert throws, no member is told of a message that the history
    // lacks.
    Json message = KeepChatMessage(store, channel, sender, payloadType, content, nowTicks);
    hub.Publish(channel, "message_created", message);
    return message;
}

std::optional<Json> FindChatMessage(Sql::Database& store, std::string_view channel, std::string_view id) {
    const std::optional<int64_t> sequence = SequenceOf(id);
    if (!sequence) return std::nullopt;
    // The channel is part of the condition, so an id from another channel finds nothing.
    const auto rows =
        store.Query(std::string(MessageColumns) + "WHERE seq = ? AND channel = ?", {*sequence, std::string(channel)});
    if (rows.empty()) return std::nullopt;
    return FromRow(rows.front());
}

Json ChangeChatMessage(Sql::Database& store, std::string_view channel, std::string_view id, const Json& content,
                       int64_t nowTicks) {
    // A malformed id becomes sequence 0, and an update that matches no row passes silently; the
    // value() below then throws. The creation time is left alone.
    store.Execute(
        "UPDATE chat_messages SET content = ?, updated_at = ?, version = version + 1 WHERE seq = ? AND channel = ?",
        {content.Dump(), Milliseconds(nowTicks), SequenceOf(id).value_or(0), std::string(channel)});
    return FindChatMessage(store, channel, id).value();
}

ChatPage ChatHistory(Sql::Database& store, std::string_view channel, std::string_view beforeId, int64_t limit,
                     size_t mostBytes) {
    // An empty id starts from the newest message. A malformed one becomes 0, which gives an empty
    // page.
    const int64_t before = beforeId.empty() ? INT64_MAX : SequenceOf(beforeId).value_or(0);
    // One more than asked, to tell whether older ones remain.
    const auto rows =
        store.Query(std::string(MessageColumns) + "WHERE channel = ? AND seq < ? ORDER BY seq DESC LIMIT ?",
                    {std::string(channel), before, limit + 1});
    ChatPage page;
    page.hasMore = static_cast<int64_t>(rows.size()) > limit;
    // The newest first, while they fit; the older ones are left for the next page.
    std::vector<Json> kept;
    size_t bytes = 0;
    // The extra row that was read only for hasMore is left out here.
    for (size_t i = 0; i < std::min<size_t>(rows.size(), static_cast<size_t>(limit)); ++i) {
        Json message = FromRow(rows[i]);
        // The one byte more is for the comma between messages.
        bytes += message.Dump().size() + 1;
        // With 1000 bytes allowed and messages of 600 and 500, the second brings the sum to 1102
        // and is left out. The first is kept whatever its size, or a client could never page past
        // a large message.
        if (bytes > mostBytes && !kept.empty()) {
            page.hasMore = true;
            break;
        }
        kept.push_back(std::move(message));
    }
    for (auto message = kept.rbegin(); message != kept.rend(); ++message) page.messages.Add(std::move(*message));
    return page;
}

// SQLite fills in seq by itself because it is the INTEGER PRIMARY KEY, which is why the insert
// does not name it. The index matches the history's query: one channel, ordered by seq. IF NOT
// EXISTS leaves a table that is already there as it is, so an edit to the columns here does not
// alter it.
[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS chat_messages (seq INTEGER PRIMARY KEY, channel TEXT NOT NULL, sender TEXT NOT NULL, "
    "sender_name TEXT NOT NULL, sender_profile_picture TEXT NOT NULL, sender_status INTEGER NOT NULL, "
    "sender_badge INTEGER NOT NULL, sender_level INTEGER NOT NULL, payload_type TEXT NOT NULL, "
    "content TEXT NOT NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, version INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS chat_messages_by_channel ON chat_messages (channel, seq)");

}  // namespace backend
