#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/publisher/OlvendEnvironment.h"
#include "support/AppTest.h"

namespace backend {
class Backend;
}

/// An app with the publisher's SDK and the backend in the same process, whose address the social client speaks to.
class SocialAppTest : public AppTest {
protected:
    static constexpr const char* GameId = "vintral-local";
    static constexpr const char* Secret = "local-development-only";
    static constexpr const char* Url = "https://social.test.invalid";

    SocialAppTest() { Launch(); }

    /// `hosts` are what the social client speaks to; the embedded backend answers at Url all the same.
    void Launch(const std::string& hosts = Url);
    void Relaunch(const std::string& hosts = Url);
    /// Steps until `done`, for answers that come over a real network.
    void Settle(const std::function<bool()>& done);
    /// Starts the social client and waits for its outcome, which `heard` has.
    void Init(OlvendSDK::OlvendEnvironment environment = OlvendSDK::OlvendEnvironment::Production);

    std::shared_ptr<backend::Backend> server;
    /// What the social client's start raised, in order.
    std::vector<std::string> heard;
    std::string LastHeard() const { return heard.empty() ? "" : heard.back(); }
};
