#include "backend/Backend.h"

#include <vector>

#include "backend/Routes.h"

namespace backend {
namespace {

using namespace engine::http;

// A local static, since the services add their routes from initialisers that run in no known order.
std::vector<Route>& Table() {
    static std::vector<Route> routes;
    return routes;
}

}  // namespace

bool AddRoutes(std::initializer_list<Route> routes) {
    Table().insert(Table().end(), routes.begin(), routes.end());
    return true;
}

std::span<const Route> AllRoutes() {
    return Table();
}

Response Handle(const Request& request) {
    const std::string path = request.url.substr(0, request.url.find('?'));
    for (const Route& route : Table()) {
        if (route.method == request.method && route.path == path) return route.handle(request);
    }
    return {404, R"({"error":"not found"})"};
}

}  // namespace backend
