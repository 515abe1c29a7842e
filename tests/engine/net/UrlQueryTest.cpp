/*
 * Checks that a named query value is blanked for logging while the rest of the URL stays as it
 * was.
 */
#include <gtest/gtest.h>

#include "engine/net/UrlQuery.h"

using namespace engine;

TEST(UrlQueryTest, LeavesOutTheValueOfTheNamedParameterAlone) {
    // Names match whole, so "tokens" and "my_token" stay; repeats are all blanked, a bare name
    // gains "=", and the path is left alone.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wss://h/ws/qz?social_id=7&token=abc.def", "wss://h/ws/qz?social_id=7&token="},
        {"wss://h/?token=abc&social_id=7", "wss://h/?token=&social_id=7"},
        {"wss://h/?token=a&token=b", "wss://h/?token=&token="},
        {"wss://h/?tokens=a&my_token=b", "wss://h/?tokens=a&my_token=b"},
        {"wss://h/?token=abc#part", "wss://h/?token=#part"},
        {"wss://h/?token", "wss://h/?token="},
        {"wss://h/token=abc", "wss://h/token=abc"},
        {"wss://h/?", "wss://h/?"},
    };
    for (const auto& [url, logged] : cases) EXPECT_EQ(WithoutQueryValue(url, "token"), logged) << url;
}
