#include "backend/Backend.h"

#include <fmt/format.h>

#include "engine/core/Calendar.h"

namespace backend {
namespace {

using namespace engine;
using namespace engine::http;

Response Health(const Request&) {
    return {200, R"({"status":"ok"})"};
}

Response ServerTime(const Request&) {
    const int64_t milliseconds =
        (Calendar::ServerTicks() - Calendar::UnixEpochTicks) / (Calendar::TicksPerSecond / 1000);
    return {200, fmt::format(R"({{"time":{}}})", milliseconds)};
}

struct Route {
    Method method;
    std::string_view path;
    Response (*handle)(const Request&);
};

constexpr Route Routes[] = {
    {Method::Get, "/", Health},
    {Method::Get, "/v3/time", ServerTime},
};

}  // namespace

Response Handle(const Request& request) {
    const std::string path = request.url.substr(0, request.url.find('?'));
    for (const Route& route : Routes) {
        if (route.method == request.method && route.path == path) return route.handle(request);
    }
    return {404, R"({"error":"not found"})"};
}

}  // namespace backend
