#include "playtest/garbage/Replies.h"

#include <mutex>
#include <ranges>

#include "backend/Routes.h"
#include "engine/core/Strings.h"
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

}  // namespace

void Install(Playtest& play) {
    FilterScriptReplies(Watch);
    // A new folder is another device, with a backend of its own as the game would make; a restart keeps the one it had.
    play.OnEachStart([&play, folder = std::make_shared<std::filesystem::path>()] {
        if (*folder == play.settings.dataDir) return;
        *folder = play.settings.dataDir;
        RenewScriptBackend(play);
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
