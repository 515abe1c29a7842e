#include "backend/Routes.h"

#include <vector>

#include <fmt/format.h>

namespace backend {
namespace {

// Local statics, since the services add their routes from initialisers that run in no known order.
std::vector<Route>& RouteTable() {
    static std::vector<Route> routes;
    return routes;
}

std::vector<std::string_view>& TableDefinitions() {
    static std::vector<std::string_view> definitions;
    return definitions;
}

bool IsSameKind(const engine::Json& given, const engine::Json& wanted) {
    return given.Type() == wanted.Type() || (given.IsNumber() && wanted.IsNumber());
}

}  // namespace

bool AddRoutes(std::initializer_list<Route> routes) {
    RouteTable().insert(RouteTable().end(), routes.begin(), routes.end());
    return true;
}

std::span<const Route> AllRoutes() {
    return RouteTable();
}

bool AddTables(std::string_view sql) {
    TableDefinitions().push_back(sql);
    return true;
}

std::span<const std::string_view> AllTables() {
    return TableDefinitions();
}

engine::http::Response Reply(const engine::Json& body) {
    return {.status = 200, .body = body.Dump()};
}

namespace detail {

void RequireMembers(const engine::Json& body, const engine::Json& defaults) {
    if (!body.IsObject()) throw Refusal(400, ErrorCode::WrongType, "The body is not a JSON object");
    for (const engine::Json::Member& member : defaults.Members()) {
        // An optional member, or a pointer, is written as null when it holds nothing: only those may be left out.
        if (member.value.IsNull()) continue;
        const engine::Json* given = body.Find(member.name);
        if (!given || given->IsNull()) {
            throw Refusal(400, ErrorCode::MissingMember, fmt::format("The member \"{}\" is missing", member.name));
        }
        // The reader would take a number for a text; a client that sends one has a fault worth telling.
        if (!IsSameKind(*given, member.value)) {
            throw Refusal(400, ErrorCode::WrongType, fmt::format("The member \"{}\" has the wrong type", member.name));
        }
    }
}

void RefuseType(const engine::JsonError& error) {
    throw Refusal(400, ErrorCode::WrongType, fmt::format("A member has the wrong type: {}", error.what()));
}

}  // namespace detail
}  // namespace backend
