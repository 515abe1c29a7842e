#include "playtest/garbage/Replies.h"

#include <mutex>
#include <ranges>

#include "backend/Routes.h"
#include "engine/core/Strings.h"
#include "engine/json/Json.h"
#include "playtest/commands/BackendCommands.h"

using namespace engine;

namespace playtest::Replies {
namespace {

struct Held {
    std::mutex guard;
    std::map<std::string, std::string> answered;
    std::string spoiledRoute;
    std::string spoiledBody;
};

Held& held() {
    static Held one;
    return one;
}

/// The route's pattern, in which a part in braces stands for any part of a path, as a player's id.
std::string RouteOf(const http::Request& request) {
    const std::string path = request.url.substr(0, request.url.find('?'));
    const std::vector<std::string> parts = Split(path, '/');
    for (const backend::Route& route : backend::AllRoutes()) {
        const std::vector<std::string> pattern = Split(route.path, '/');
        if (route.method != request.method || pattern.size() != parts.size()) continue;
        const auto fits = [&](size_t i) { return pattern[i] == parts[i] || pattern[i].starts_with('{'); };
        if (std::ranges::all_of(std::views::iota(size_t{0}, parts.size()), fits)) return std::string(route.path);
    }
    return path;
}

/// From the game's thread, or from a socket's.
void Watch(const http::Request& request, http::Response& response) {
    const std::string route = RouteOf(request);
    Held& one = held();
    const std::scoped_lock guard(one.guard);
    if (response.Succeeded()) one.answered[route] = response.body;
    if (route == one.spoiledRoute) response.body = one.spoiledBody;
}

/// A frame of the chat's socket goes by its type and by the kind of what it carries: "frame message_created
/// text_message", "frame acked history_delivered".
std::string FrameKind(const Json& frame) {
    std::string kind = "frame " + frame["type"].AsText();
    const Json& payload = frame["payload"];
    if (const Json* type = payload.Find("payload_type")) return kind + " " + type->AsText();
    return kind;
}

/// The damage that `spoiled` does to `good`, done to `live`: a frame of the spoiled run keeps its own ids and times,
/// which its acknowledgements and orders go by, wherever the damage is not.
Json Rebased(const Json& good, const Json& spoiled, const Json* live) {
    if (!live || live->Type() != good.Type()) return spoiled;
    if (spoiled == good) return *live;
    if (good.IsObject() && spoiled.IsObject()) {
        Json result = *live;
        for (const auto& [name, value] : spoiled.Members()) {
            const Json* was = good.Find(name);
            result.Set(name, was ? Rebased(*was, value, live->Find(name)) : value);
        }
        for (const auto& [name, value] : good.Members()) {
            if (!spoiled.Find(name)) result.Remove(name);
        }
        return result;
    }
    if (good.IsArray() && spoiled.IsArray() && good.Items().size() == spoiled.Items().size()) {
        Json result = Json::Array();
        for (size_t i = 0; i < spoiled.Items().size(); ++i) {
            const Json* now = i < live->Items().size() ? &live->Items()[i] : nullptr;
            result.Add(Rebased(good.Items()[i], spoiled.Items()[i], now));
        }
        for (size_t i = spoiled.Items().size(); i < live->Items().size(); ++i) result.Add(live->Items()[i]);
        return result;
    }
    return spoiled;
}

/// Each text that the backend's socket sends the game, on the socket's thread.
std::string WatchFrame(std::string text) {
    const std::optional<Json> frame = Json::TryParse(text);
    if (!frame || !frame->IsObject()) return text;
    const std::string kind = FrameKind(*frame);
    Held& one = held();
    const std::scoped_lock guard(one.guard);
    if (one.spoiledRoute != kind) {
        one.answered[kind] = text;
        return text;
    }
    const auto good = one.answered.find(kind);
    const std::optional<Json> goodFrame = good == one.answered.end() ? std::nullopt : Json::TryParse(good->second);
    const std::optional<Json> spoiled = Json::TryParse(one.spoiledBody);
    if (!goodFrame || !spoiled) return one.spoiledBody;
    return Rebased(*goodFrame, *spoiled, &*frame).Dump();
}

/// The game's sockets to the backend, with every frame that comes back watched.
EmbeddedSocketServer::Connect WatchedSockets(EmbeddedSocketServer::Connect connect) {
    return [connect](const http::Request& opening, std::function<void(std::string)> deliver,
                     std::function<void(std::string)> closed) {
        return connect(
            opening, [deliver](std::string text) { deliver(WatchFrame(std::move(text))); }, std::move(closed));
    };
}

}  // namespace

void Install(Playtest& play) {
    FilterScriptReplies(Watch);
    // A new folder is another device, with a backend of its own as the game would make; a restart keeps the one it had.
    play.OnEachStart([&play, folder = std::make_shared<std::filesystem::path>()] {
        if (*folder == play.settings.dataDir) return;
        *folder = play.settings.dataDir;
        RenewScriptBackend(play);
        play.options.embeddedSockets = WatchedSockets(play.options.embeddedSockets);
    });
}

std::map<std::string, std::string> Answered() {
    const std::scoped_lock guard(held().guard);
    return held().answered;
}

void Spoil(std::string route, std::string body) {
    const std::scoped_lock guard(held().guard);
    held().spoiledRoute = std::move(route);
    held().spoiledBody = std::move(body);
}

}  // namespace playtest::Replies
