/*
 * Keeps server time by asking the time service in a loop and counting on from its last answer.
 * TakeAnswer stores the server's moment beside the real-time clock's reading, and the getters add
 * the time passed since. The loop never ends, so a later answer replaces the base.
 */
#include "game/foundation/time/ServerTimeProvider.h"

#include "engine/json/Record.h"
#include "engine/net/Http.h"

namespace vintral {
namespace {

constexpr int LongestTimeoutSeconds = 10;

struct ServerTimeResponse {
    /// Unix milliseconds.
    int64_t time = 0;
    JSON_MEMBERS(time)
};

}  // namespace

void InstallServerTime(Node& root, const std::string& backendUrl) {
    root.AddChild("ServerTimeProvider").Add<ServerTimeProvider>().timeApiURL = backendUrl + "/v3/time";
}

void ServerTimeProvider::OnCreate() {
    Scenes::KeepFirstCopy(s_instance, *this);
}

void ServerTimeProvider::OnStart() {
    // A second copy, which is not s_instance, sends no requests.
    if (s_instance == this) StartRoutine(RequestLoop());
}

Routine ServerTimeProvider::RequestLoop() {
    while (true) {
        const http::Request request{.url = timeApiURL,
                                    .timeoutSeconds = std::clamp(requestTimeoutSeconds, 0, LongestTimeoutSeconds)};
        http::Response response;
        co_await http::Fetch(request, response);
        if (response.Succeeded()) TakeAnswer(response.body);
        _hasAsked = true;
        // IsReady stays true after the first answer, so a later failure also waits the refresh
        // interval while the old base runs on.
        co_await Seconds(IsReady() ? refreshIntervalSeconds : retryIntervalSeconds);
    }
}

void ServerTimeProvider::TakeAnswer(std::string_view body) {
    const int64_t milliseconds = TryFromJson<ServerTimeResponse>(body).value_or(ServerTimeResponse{}).time;
    const std::optional<DateTime> answer = DateTime::FromUnixMilliseconds(milliseconds);
    // A body that cannot be parsed gives 0 and is dropped here, leaving the earlier base
    // untouched.
    if (milliseconds <= 0 || !answer) return;
    _baseServerUtc = *answer;
    _baseRealtime = Time::Real();
    // IsReady tests this field, so setting it makes the base above available to the getters.
    _lastSuccessfulFetchDeviceUtc = DateTime::UtcNow();
}

std::optional<DateTime> ServerTimeProvider::TryGetUtcNow() const {
    if (!IsReady()) return std::nullopt;
    // A base taken at real time 100 and read at 130 gives the server's moment plus 30 seconds,
    // plus the debug offset.
    return _baseServerUtc.AddSeconds(Time::Real() - _baseRealtime + _debugOffsetSeconds);
}

DateTime ServerTimeProvider::UtcNow() const {
    return TryGetUtcNow().value_or(DateTime());
}

std::optional<DateTime> ServerTimeProvider::TryGetServerUtcNow() {
    return s_instance ? s_instance->TryGetUtcNow() : std::nullopt;
}

DateTime ServerTimeProvider::UtcNowOrDevice() {
    return TryGetServerUtcNow().value_or(DateTime::UtcNow());
}

void ServerTimeProvider::SetDebugMinutesOffset(double minutes) {
    _debugOffsetSeconds = minutes * 60;
}

void ServerTimeProvider::ResetDebugTimeOffset() {
    _debugOffsetSeconds = 0;
}

}  // namespace vintral
