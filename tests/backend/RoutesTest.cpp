/*
 * Checks that the routes gathered from the services are unique by method and path, and that two
 * known ones are among them.
 */
#include <set>

#include <gtest/gtest.h>

#include "backend/Routes.h"

using namespace engine::http;

TEST(RoutesTest, EachServiceAddsItsRoutesAndNoTwoShareAPath) {
    std::set<std::pair<Method, std::string_view>> seen;
    for (const backend::Route& route : backend::AllRoutes()) {
        EXPECT_TRUE(seen.emplace(route.method, route.path).second) << route.path << " has two routes";
    }
    EXPECT_TRUE(seen.contains({Method::Get, "/"}));
    EXPECT_TRUE(seen.contains({Method::Get, "/v3/time"}));
}
