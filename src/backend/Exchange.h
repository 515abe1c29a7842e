#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"
#include "engine/net/HttpMessage.h"
#include "engine/store/Sql.h"

namespace backend {

/// What a handler is given: the request, the backend's store and its clock. A handler keeps nothing between requests.
struct Exchange {
    const engine::http::Request& request;
    engine::Sql::Database& store;
    /// The backend's clock, read once for the request, in ticks of 100 ns since year 1 (UTC).
    int64_t now = 0;
    /// The segments that a route's path names in braces, decoded: "socialId" of "/player/{socialId}/detail".
    std::map<std::string, std::string, std::less<>> path;
    /// The body, parsed; null when it is empty.
    engine::Json body;
    /// The `user_id` of a signed body: the only player whose records the request may write. Empty on open routes.
    std::string userId;

    /// An envelope for the members of a chat channel, held until the request's writes are committed, so that a
    /// request that fails tells nobody of what it did not do.
    struct Publication {
        std::string channel;
        std::string type;
        engine::Json payload;
    };
    std::vector<Publication> publications;
    /// A player who is no longer a member of a channel, taken off it once the request's writes are committed: a
    /// socket that joined it while they were would otherwise go on hearing it.
    struct Departure {
        std::string socialId;
        std::string channel;
    };
    std::vector<Departure> departures;

    int64_t NowMilliseconds() const;
    int64_t NowSeconds() const { return NowMilliseconds() / 1000; }
    void Publish(std::string channel, std::string type, engine::Json payload) {
        publications.push_back({std::move(channel), std::move(type), std::move(payload)});
    }
    void Depart(std::string socialId, std::string channel) {
        departures.push_back({std::move(socialId), std::move(channel)});
    }
};

/// A name or a text that a player chose: valid UTF-8, no control characters, at most `longest` characters. Throws a
/// Refusal that names `member`.
void CheckText(std::string_view text, std::string_view member, size_t longest);
/// A list that a request sends: at most Limits::LongestList items.
void CheckList(size_t size, std::string_view member);

}  // namespace backend
