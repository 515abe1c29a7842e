// Whether the backend is up: the health check, which comes unsigned and without a body.

#include "backend/Routes.h"

namespace backend {
namespace {

using namespace engine::http;

struct Health {
    std::string status = "ok";
    JSON_MEMBERS(status)
};

Health Check(const NoMembers&, Exchange&) {
    return {};
}

[[maybe_unused]] const bool added = AddRoutes({{Method::Get, "/", Access::Open, Typed<Check>}});

}  // namespace
}  // namespace backend
