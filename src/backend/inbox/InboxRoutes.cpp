// The player's inbox. Nothing of the game sends to it yet, so it is empty, and there is no item to mark read.

#include "backend/Routes.h"

namespace backend {
namespace {

using namespace engine;
using namespace engine::http;

constexpr int UnknownItem = 2200;

struct InboxRequest {
    std::string user_id;
    JSON_MEMBERS(user_id)
};

struct Inbox {
    std::vector<Json> items;
    JSON_MEMBERS(items)
};

struct MarkRequest {
    std::string user_id;
    int64_t id = 0;
    JSON_MEMBERS(user_id, id)
};

Inbox GetInbox(const InboxRequest&, Exchange&) {
    return {};
}

Inbox MarkAsRead(const MarkRequest&, Exchange&) {
    throw Refusal(404, UnknownItem, "There is no inbox item with this id");
}

[[maybe_unused]] const bool added = AddRoutes({
    {Method::Post, "/proxy/api/v1/inbox/get", Access::Signed, Typed<GetInbox>},
    {Method::Post, "/proxy/api/v1/inbox/mark_as_read", Access::Signed, Typed<MarkAsRead>},
});

}  // namespace
}  // namespace backend
