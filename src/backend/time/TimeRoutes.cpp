// The server's time, which timed features go by: the backend's own clock, in Unix milliseconds.

#include "backend/Routes.h"

namespace backend {
namespace {

using namespace engine::http;

struct ServerTime {
    int64_t time = 0;
    JSON_MEMBERS(time)
};

ServerTime Now(const NoMembers&, Exchange& exchange) {
    return {.time = exchange.NowMilliseconds()};
}

[[maybe_unused]] const bool added = AddRoutes({{Method::Get, "/v3/time", Access::Open, Typed<Now>}});

}  // namespace
}  // namespace backend
