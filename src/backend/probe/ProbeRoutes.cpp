// A signed route that writes and reads a record of its own, so that tests and the load measure reach every part of a
// request's road before any feature's route exists: the signature, a typed body, the store and a typed reply.

#include "backend/Limits.h"
#include "backend/Routes.h"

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

[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS probe_notes (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, note TEXT NOT NULL, "
    "written INTEGER NOT NULL)");
[[maybe_unused]] const bool added = AddRoutes({{Method::Post, "/probe", Access::Signed, Typed<Probe>}});

}  // namespace
}  // namespace backend
