// Whether the backend is up.

#include "backend/Routes.h"

namespace backend {
namespace {

using namespace engine::http;

Response Health(const Request&) {
    return {200, R"({"status":"ok"})"};
}

[[maybe_unused]] const bool added = AddRoutes({{Method::Get, "/", Health}});

}  // namespace
}  // namespace backend
