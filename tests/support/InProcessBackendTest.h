#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/HttpMessage.h"

namespace backend {
class Backend;
}

/// A POST of `body` to `path` of a backend in this process, signed with the game's id and secret as the game signs it.
engine::http::Response SignedPost(backend::Backend& backend, const std::string& path, const std::string& body,
                                  const std::string& gameId, const std::string& secret);

/// A backend in the test's own process, on a store in a folder of its own and on a clock that the test moves.
class InProcessBackendTest : public testing::Test {
protected:
    static constexpr const char* GameId = "vintral-test";
    static constexpr const char* Secret = "test-secret";

    explicit InProcessBackendTest(int64_t start);
    ~InProcessBackendTest() override;

    /// A new backend on the same store, as after a restart of the server.
    void Start();
    /// A POST of `body` to `path`, signed as the game signs it.
    engine::http::Response Signed(const std::string& path, const std::string& body);

    std::filesystem::path folder;
    int64_t now;
    std::unique_ptr<backend::Backend> server;
};
