/*
 * Gives the social client's requests their common ground: a request body is stamped when it is
 * built, a routine runs on the SDK's core object, and a refusal becomes a code and a text.
 * HandleErrorResponse and RequestFailure share one parser, which answers a malformed body with a
 * code of its own instead of an exception, so both use its result without a further check.
 */
#include "game/social/GenericResponseOps.h"

#include <fmt/format.h>

#include "engine/net/Http.h"
#include "game/social/Social.h"
#include "services/publisher/RemoteConfig.h"
#include "services/publisher/Utils.h"

namespace vintral {

using namespace engine;
using OlvendSDK::OlvendCore;

SocialBaseData::SocialBaseData() {
    // Without a core object the base members stay as constructed; the request's own stamp below is
    // set either way.
    if (const Ref<OlvendCore> core = OlvendCore::Instance()) FillBaseData(core->GetCurrentSession().start_time);
    request_id = OlvendSDK::Utils::Timestamp();
}

TournamentErrorResponse SocialUtils::GetTournamentErrorResponse(const http::Response& raw) {
    try {
        const std::optional<TournamentErrorResponse> parsed = FromJson<TournamentErrorResponse>(raw.body);
        if (!parsed) return {0, "Error code is null"};
        return *parsed;
    } catch (const std::exception& error) {
        return {-1, fmt::format("Error parsing response, error: {}", error.what())};
    }
}

OlvendSDK::OlvendEnvironment GenericResponseOps::OlvendEnvironment() const {
    return Social::Instance().SocialConfig().olvendEnvironment;
}

bool GenericResponseOps::IsProductionEnvironment() const {
    return OlvendEnvironment() == OlvendSDK::OlvendEnvironment::Production;
}

void GenericResponseOps::HandleErrorResponse(const http::Response& raw,
                                             const std::function<void(int64_t, const std::string&)>& error) {
    const TournamentErrorResponse response = SocialUtils::GetTournamentErrorResponse(raw);
    if (error) error(response.error_code, response.msg);
}

void GenericResponseOps::Start(Routine routine, const OnText& onError) {
    const Ref<OlvendCore> core = OlvendCore::Instance();
    // The routine is dropped unstarted here, and the error is told before Start returns, so a
    // caller must be ready for its callback within its own call.
    if (!core) {
        if (onError) onError("The publisher's SDK is not running");
        return;
    }
    core->StartRoutine(std::move(routine));
}

// The address and the callback are taken by value because the coroutine needs them after
// `co_await`, when the caller's own may be gone.
Routine GenericResponseOps::HealthCheck(std::string url, int timeout,
                                        std::function<void(bool, const std::string&)> onResult) {
    http::Request request;
    request.url = std::move(url);
    request.timeoutSeconds = timeout;
    http::Response response;
    co_await http::Fetch(std::move(request), response);
    if (onResult) onResult(response.Succeeded(), response.Succeeded() ? response.body : response.error);
}

namespace detail {

int RemoteTimeout(std::string_view key, int fallback) {
    return OlvendSDK::RemoteConfig::GetInstance().GetInt(key, fallback);
}

std::runtime_error RequestFailure(const http::Response& raw) {
    const TournamentErrorResponse response = SocialUtils::GetTournamentErrorResponse(raw);
    // A body of `{"error_code": 7, "msg": "Full"}` gives "Error 7: Full"; an empty one gives
    // "Error 0: Error code is null".
    return std::runtime_error(fmt::format("Error {}: {}", response.error_code, response.msg));
}

}  // namespace detail

}  // namespace vintral
