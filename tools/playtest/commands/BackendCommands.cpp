// The backend as a script sets it up: over real HTTP, late, failing a path, closing its sockets, playing a frame into
// a channel, and its records read back. `backend on|off` is with the other outside commands.

#include "playtest/commands/BackendCommands.h"

#include <mutex>

#include "backend/Backend.h"
#include "backend/HttpServer.h"
#include "backend/Refusal.h"
#include "backend/Sockets.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/store/Sql.h"
#include "playtest/Command.h"

using namespace engine;

namespace playtest {
namespace {

/// The script's own backend, which the game reaches in place of the one it would make. A script has a process of its
/// own, so this lasts as long as the script.
struct ScriptBackend {
    std::mutex guard;
    std::map<std::string, int, std::less<>> failingPaths;
    std::shared_ptr<backend::Backend> server;
    std::unique_ptr<backend::HttpServer> overHttp;
    ReplyFilter filter;
    /// Where a stopped server comes back.
    uint16_t port = 0;
};

ScriptBackend& Held() {
    static ScriptBackend held;
    return held;
}

/// From the game's thread, or from the server's.
http::Response Answer(const http::Request& request) {
    ScriptBackend& held = Held();
    http::Response response;
    std::shared_ptr<backend::Backend> server;
    ReplyFilter filter;
    {
        const std::scoped_lock guard(held.guard);
        const auto failing = held.failingPaths.find(request.url.substr(0, request.url.find('?')));
        if (failing != held.failingPaths.end()) {
            response = backend::ErrorReply(failing->second, backend::ErrorCode::Failed, "The script fails this path");
        }
        server = held.server;
        filter = held.filter;
    }
    if (response.status == 0) response = server->Handle(request);
    if (filter) filter(request, response);
    return response;
}

std::filesystem::path StoreFile(const Playtest& play) {
    return play.settings.dataDir / backend::EmbeddedStoreName;
}

backend::Backend& Ensure(Playtest& play) {
    ScriptBackend& held = Held();
    if (!held.server) {
        backend::Settings settings = backend::Settings::FromAccount(Paths::Asset("config/publisher.json"));
        settings.storeFile = StoreFile(play);
        held.server = std::make_shared<backend::Backend>(std::move(settings));
        play.options.embeddedBackend = Answer;
        play.options.embeddedSockets = backend::InProcess(held.server);
        // The server's thread ends with the script, not among the process's last destructors: by then the crypto
        // library has cleaned up after itself and no longer frees what that thread held of it.
        play.OnEnd([] {
            ScriptBackend& ended = Held();
            ended.overHttp.reset();
            const std::scoped_lock guard(ended.guard);
            ended.server.reset();
        });
    }
    return *held.server;
}

}  // namespace

backend::Backend& ScriptBackend(Playtest& play) {
    return Ensure(play);
}

void RenewScriptBackend(Playtest& play) {
    Ensure(play);
    backend::Settings settings = backend::Settings::FromAccount(Paths::Asset("config/publisher.json"));
    settings.storeFile = StoreFile(play);
    auto server = std::make_shared<backend::Backend>(std::move(settings));
    play.options.embeddedSockets = backend::InProcess(server);
    const std::scoped_lock guard(Held().guard);
    Held().server = std::move(server);
}

void FilterScriptReplies(ReplyFilter filter) {
    const std::scoped_lock guard(Held().guard);
    Held().filter = std::move(filter);
}

namespace {

const Command overHttp("backend http", [](Playtest& play, Args&) {
    if (play.IsRunning()) Fail("`backend http` comes before `start`");
    backend::Backend& server = Ensure(play);
    Held().overHttp = std::make_unique<backend::HttpServer>(backend::HttpServer::Options{}, Answer, &server.Sockets());
    play.options.backendUrl = Held().overHttp->Url();
    // The game's clock is the script's and a step waits for the server, which answers late on the wall clock only
    // when the machine is busy: that is no part of the script, and must not end in a time-out. `backend late` is the
    // script's own latency.
    play.OnEachStart([url = play.options.backendUrl] { http::WaitForServer(url); });
});

/// A backend that runs as a program of its own, as `vintral --backend URL` reaches it. Whoever started it stops it.
const Command atUrl("backend at", [](Playtest& play, Args& args) {
    if (play.IsRunning()) Fail("`backend at` comes before `start`");
    play.options.backendUrl = args.Word();
    if (!play.options.backendUrl.starts_with("http://")) Fail("expected a web address, as http://127.0.0.1:8650");
    play.OnEachStart([url = play.options.backendUrl] { http::WaitForServer(url); });
});

/// The server goes away with its handlers and comes back on the same address and store, as a restarted program.
const Command stopHttp("backend http stop", [](Playtest&, Args&) {
    ScriptBackend& held = Held();
    if (!held.overHttp) Fail("`backend http stop` needs `backend http`");
    const std::string url = held.overHttp->Url();
    held.port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    held.overHttp.reset();
    const std::scoped_lock guard(held.guard);
    held.server.reset();
});

const Command startHttp("backend http start", [](Playtest& play, Args&) {
    ScriptBackend& held = Held();
    if (held.overHttp || held.port == 0) Fail("`backend http start` follows `backend http stop`");
    backend::Settings settings = backend::Settings::FromAccount(Paths::Asset("config/publisher.json"));
    settings.storeFile = StoreFile(play);
    {
        const std::scoped_lock guard(held.guard);
        held.server = std::make_shared<backend::Backend>(std::move(settings));
    }
    held.overHttp = std::make_unique<backend::HttpServer>(backend::HttpServer::Options{.port = held.port}, Answer,
                                                          &held.server->Sockets());
});

/// Another player, as the backend would hold one that the game saved.
const Command player("backend player", [](Playtest& play, Args& args) {
    const std::string socialId = args.Word();
    const std::string name = args.Word();
    const std::optional<Json> picture = Json::TryParse(args.Word());
    const std::optional<Json> content = Json::TryParse(args.Rest());
    if (!picture || !content) Fail("expected SOCIAL_ID NAME PICTURE CONTENT, the last two as JSON");
    Ensure(play).WithStore([&](Sql::Database& store) {
        store.Execute(
            "INSERT INTO players (user_id, social_id, country, player_name, profile_picture, content, status, badge, "
            "level, server_id, created) VALUES (?, ?, 'GB', ?, ?, ?, 0, 0, 0, 1, 0)",
            {"script-" + socialId, socialId, name, picture->Dump(), content->Dump()});
    });
});

const Command late("backend late", [](Playtest& play, Args& args) {
    play.OnEachStart([seconds = args.Number()] { http::SimulateLatency(seconds); });
});

const Command failPath("backend fail", [](Playtest& play, Args& args) {
    Ensure(play);
    const std::string path = args.Word();
    const int status = args.Int();
    if (status < 400 || status > 4999) Fail("expected a status of 400 to 4999");
    const std::scoped_lock guard(Held().guard);
    Held().failingPaths[path] = status;
});

const Command healPath("backend heal", [](Playtest& play, Args& args) {
    Ensure(play);
    const std::string path = args.Word();
    const std::scoped_lock guard(Held().guard);
    Held().failingPaths.erase(path);
});

const Command closeSockets("backend close-sockets",
                           [](Playtest& play, Args&) { Ensure(play).Sockets().CloseAll("Closed by the script"); });

const Command frame("backend frame", [](Playtest& play, Args& args) {
    const std::string channel = args.Word();
    const std::string type = args.Word();
    const std::optional<Json> payload = Json::TryParse(args.Rest());
    if (!payload || !payload->IsObject()) Fail("expected a JSON object for the frame's payload");
    Ensure(play).Sockets().Publish(channel, type, *payload);
});

/// The rows of a table of the backend's store that hold these values, read from its file as the game left it.
std::vector<Sql::Row> Rows(Playtest& play, const std::string& table, Args& args) {
    Sql::Database store(StoreFile(play));
    const std::vector<std::string> tables = store.Tables();
    if (std::ranges::find(tables, table) == tables.end()) Fail("the backend has no table {}", table);
    std::vector<std::string> columns;
    for (const Sql::Row& row : store.Query("SELECT name FROM pragma_table_info(?)", {table})) {
        columns.push_back(Sql::AsText(row.at(0)));
    }
    std::string sql = fmt::format("SELECT * FROM \"{}\"", table);
    std::vector<Sql::Value> values;
    while (!args.AtEnd()) {
        const std::string pair = args.Word();
        const size_t equals = pair.find('=');
        const std::string column = pair.substr(0, equals);
        if (equals == std::string::npos || std::ranges::find(columns, column) == columns.end()) {
            Fail("expected COLUMN=VALUE with a column of {}: {}", table, Join(columns, " "));
        }
        sql += fmt::format(" {} \"{}\" = ?", values.empty() ? "WHERE" : "AND", column);
        values.emplace_back(pair.substr(equals + 1));
    }
    return store.Query(sql, values);
}

const Command expectRecords("expect backend", [](Playtest& play, Args& args) {
    const std::string table = args.Word();
    const int count = args.Int();
    const size_t found = Rows(play, table, args).size();
    if (found != static_cast<size_t>(count)) Fail("expected {} rows of {}, found {}", count, table, found);
});

const Command printRecords("print backend", [](Playtest& play, Args& args) {
    const std::string table = args.Word();
    Json rows = Json::Array();
    for (const Sql::Row& row : Rows(play, table, args)) {
        Json values = Json::Array();
        for (const Sql::Value& value : row) {
            std::visit(
                [&](const auto& held) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::nullptr_t>) {
                        values.Add(Json());
                    } else {
                        values.Add(held);
                    }
                },
                value);
        }
        rows.Add(values);
    }
    fmt::print("{}\n", rows.Dump());
});

}  // namespace
}  // namespace playtest
