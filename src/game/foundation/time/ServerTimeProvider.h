#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "game/Game.h"

namespace vintral {

/// UTC as the publisher's time service sees it, so that changing the device's clock moves no timed feature. It runs on
/// from the last answer by the real-time clock, never blocks, and lives across scene loads.
class ServerTimeProvider final : public Component {
public:
    static Ref<ServerTimeProvider> Instance() { return s_instance; }

    bool IsReady() const { return _lastSuccessfulFetchDeviceUtc.has_value(); }
    /// The first request has been answered or has failed.
    bool HasAsked() const { return _hasAsked; }
    std::optional<DateTime> LastSuccessfulFetchDeviceUtc() const { return _lastSuccessfulFetchDeviceUtc; }

    /// Nothing before the first answer.
    std::optional<DateTime> TryGetUtcNow() const;
    /// The zero date before the first answer.
    DateTime UtcNow() const;
    static std::optional<DateTime> TryGetServerUtcNow();
    static DateTime UtcNowOrDevice();

    void SetDebugMinutesOffset(double minutes);
    void ResetDebugTimeOffset();

    std::string timeApiURL;
    int requestTimeoutSeconds = 1;
    float retryIntervalSeconds = 15;
    float refreshIntervalSeconds = 300;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine RequestLoop();
    void TakeAnswer(std::string_view body);

    static inline Ref<ServerTimeProvider> s_instance;
    bool _hasAsked = false;
    std::optional<DateTime> _lastSuccessfulFetchDeviceUtc;
    DateTime _baseServerUtc;
    double _baseRealtime = 0;
    double _debugOffsetSeconds = 0;
};

/// Adds the provider to the first scene. `backendUrl` has no trailing slash.
void InstallServerTime(Node& root, const std::string& backendUrl);

}  // namespace vintral
