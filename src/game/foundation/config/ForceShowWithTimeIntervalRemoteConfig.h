#pragma once

#include "engine/json/Record.h"

namespace vintral {

/// How soon an offer or an event may force its popup on the player again.
struct ForceShowWithTimeIntervalRemoteConfig {
    static constexpr auto RemoteKey = "force_show_time_interval_remote_config";
    static constexpr bool Tolerant = true;
    static constexpr int DefaultIntervalSeconds = 3600;

    bool enabled = false;
    int timeIntervalInSeconds = DefaultIntervalSeconds;

    JSON_MEMBERS(enabled, timeIntervalInSeconds)

    void Clamp() {
        if (timeIntervalInSeconds < 0) timeIntervalInSeconds = DefaultIntervalSeconds;
    }
};

}  // namespace vintral
