#pragma once

#include <span>
#include <string_view>

#include "engine/net/HttpMessage.h"

namespace backend {

struct Route {
    engine::http::Method method;
    std::string_view path;
    engine::http::Response (*handle)(const engine::http::Request&);
};

/// Adds a service's routes, from a file of its own folder, as the program starts:
///
///     const bool added = AddRoutes({{Method::Get, "/v3/time", ServerTime}});
///
/// The routes are filled once and never change. The programs link the backend whole, so no service's file is dropped.
bool AddRoutes(std::initializer_list<Route> routes);

/// Every route, in no particular order.
std::span<const Route> AllRoutes();

}  // namespace backend
