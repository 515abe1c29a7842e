// The honour wall. The game grants no honours yet, so the list is empty and there is none to grant.

#include "backend/Routes.h"

namespace backend {
namespace {

using namespace engine;
using namespace engine::http;

constexpr int UnknownHonor = 2300;

struct HonorsRequest {
    std::string user_id;
    JSON_MEMBERS(user_id)
};

struct GrantRequest {
    std::string user_id;
    int64_t id = 0;
    JSON_MEMBERS(user_id, id)
};

std::vector<Json> Honors(const HonorsRequest&, Exchange&) {
    return {};
}

Json Grant(const GrantRequest&, Exchange&) {
    throw Refusal(404, UnknownHonor, "There is no honour with this id");
}

[[maybe_unused]] const bool added = AddRoutes({
    {Method::Post, "/proxy/api/v1/honorwall", Access::Signed, Typed<Honors>},
    {Method::Post, "/proxy/api/v1/honorwall/grant", Access::Signed, Typed<Grant>},
});

}  // namespace
}  // namespace backend
