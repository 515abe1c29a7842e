#pragma once

#include <span>
#include <string_view>

#include "backend/Exchange.h"
#include "backend/Refusal.h"

namespace backend {

/// Open routes take anyone; signed ones only requests that carry the game's id and the signature of their body.
enum class Access { Open, Signed };

struct Route {
    engine::http::Method method;
    std::string_view path;
    Access access;
    engine::http::Response (*handle)(Exchange&);
};

/// Adds a service's routes, from a file of its own folder, as the program starts:
///
///     PlayerReply FetchPlayer(const PlayerRequest& request, Exchange& exchange);
///     const bool added = AddRoutes({{Method::Post, "/proxy/api/v1/player", Access::Signed, Typed<FetchPlayer>}});
///
/// The routes are filled once and never change. The programs link the backend whole, so no service's file is dropped.
bool AddRoutes(std::initializer_list<Route> routes);

/// Every route, in no particular order.
std::span<const Route> AllRoutes();

/// The statements that make a service's tables, run each time the store opens, so each must keep what is there:
/// `const bool tables = AddTables("CREATE TABLE IF NOT EXISTS ...");`
bool AddTables(std::string_view sql);
std::span<const std::string_view> AllTables();

/// The body as a record: a JSON object that holds every member of `T` that is not optional or a pointer, each of its
/// own type. Throws a Refusal that says what is wrong.
template <class T>
T ReadBody(const Exchange& exchange);

engine::http::Response Reply(const engine::Json& body);

/// The request record of a route that reads nothing of its body.
struct NoMembers {
    void Members(engine::JsonMembers&) {}
};

template <class Handler>
struct Signature;
template <class In, class Out>
struct Signature<Out (*)(const In&, Exchange&)> {
    using Request = In;
    using Reply = Out;
};

/// A route's function made from a handler of a request record that answers a reply record.
template <auto Handler>
engine::http::Response Typed(Exchange& exchange) {
    using Records = Signature<decltype(Handler)>;
    return Reply(engine::ToJsonValue(Handler(ReadBody<typename Records::Request>(exchange), exchange)));
}

namespace detail {
/// Refuses a body that is not an object, or lacks a member that `defaults` gives a value.
void RequireMembers(const engine::Json& body, const engine::Json& defaults);
[[noreturn]] void RefuseType(const engine::JsonError& error);
}  // namespace detail

template <class T>
T ReadBody(const Exchange& exchange) {
    const engine::Json body = exchange.body.IsNull() ? engine::Json::Object() : exchange.body;
    T record = T();
    detail::RequireMembers(body, engine::ToJsonValue(record));
    try {
        engine::ReadJson(body, record, engine::JsonMode::Strict);
    } catch (const engine::JsonError& error) {
        detail::RefuseType(error);
    }
    return record;
}

}  // namespace backend
