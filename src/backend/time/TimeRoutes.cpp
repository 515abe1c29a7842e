// The server's time, which timed features go by.

#include <fmt/format.h>

#include "backend/Routes.h"
#include "engine/core/Calendar.h"

namespace backend {
namespace {

using namespace engine;
using namespace engine::http;

Response ServerTime(const Request&) {
    const int64_t milliseconds =
        (Calendar::ServerTicks() - Calendar::UnixEpochTicks) / (Calendar::TicksPerSecond / 1000);
    return {200, fmt::format(R"({{"time":{}}})", milliseconds)};
}

[[maybe_unused]] const bool added = AddRoutes({{Method::Get, "/v3/time", ServerTime}});

}  // namespace
}  // namespace backend
