// A signed route that writes and reads a record of its own, so that tests and the load measure reach every part of a
// request's road before any feature's route exists: the signature, a typed body, the store and a typed reply. And a
// kind of channel that any socket may join, where a message is played to every member.

#include "backend/Limits.h"
#include "backend/Routes.h"
#include "backend/Sockets.h"
#include "engine/core/Calendar.h"

namespace backend {
namespace {

using namespace engine;
using namespace engine::http;

constexpr int64_t NotesShown = 10;

struct ProbeRequest {
    std::string user_id;
    /// Kept when given.
    std::optional<std::string> note;
    JSON_MEMBERS(user_id, note)
};

struct ProbeReply {
    std::string user_id;
    int64_t count = 0;
    /// The latest first.
    std::vector<std::string> notes;
    JSON_MEMBERS(user_id, count, notes)
};

ProbeReply Probe(const ProbeRequest& request, Exchange& exchange) {
    CheckText(request.user_id, "user_id", Limits::LongestName);
    if (request.note) {
        CheckText(*request.note, "note", Limits::LongestText);
        exchange.store.Execute("INSERT INTO probe_notes (user_id, note, written) VALUES (?, ?, ?)",
                               {exchange.userId, *request.note, exchange.NowMilliseconds()});
    }
    ProbeReply reply{.user_id = exchange.userId};
    reply.count = Sql::AsInt(
        exchange.store.QueryValue("SELECT COUNT(*) FROM probe_notes WHERE user_id = ?", {exchange.userId}).value());
    for (const Sql::Row& row :
         exchange.store.Query("SELECT note FROM probe_notes WHERE user_id = ? ORDER BY id DESC LIMIT ?",
                              {exchange.userId, NotesShown})) {
        reply.notes.push_back(Sql::AsText(row.at(0)));
    }
    return reply;
}

bool AnyoneMayJoin(const SocketIdentity&, std::string_view, Backend&) {
    return true;
}

/// A "new_message" goes to every member as "message_created", and its sender has it acknowledged.
void PlayMessage(SocketFrame& frame, Backend&) {
    if (frame.envelope.type != "new_message") throw Refusal(400, ErrorCode::BadRequest, "The probe takes new_message");
    const std::string body = frame.envelope.payload["body"].AsText();
    CheckText(body, "body", Limits::LongestText);
    const Json message =
        Json::Object()
            .Set("id", frame.envelope.id)
            .Set("sender", frame.sender.socialId)
            .Set("payload_type", "text")
            .Set("payload", Json::Object().Set("text_message", body))
            .Set("created_at", (frame.now - Calendar::UnixEpochTicks) / (Calendar::TicksPerSecond / 1000));
    frame.hub.Publish(frame.envelope.channel, "message_created", message);
    frame.hub.Acknowledge(frame.connection, frame.envelope, "message_created");
}

[[maybe_unused]] const bool channels = AddChannels({{"probe_", AnyoneMayJoin, PlayMessage}});
[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS probe_notes (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, note TEXT NOT NULL, "
    "written INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS probe_notes_by_user ON probe_notes (user_id, id)");
[[maybe_unused]] const bool added = AddRoutes({{Method::Post, "/probe", Access::Signed, Typed<Probe>}});

}  // namespace
}  // namespace backend
