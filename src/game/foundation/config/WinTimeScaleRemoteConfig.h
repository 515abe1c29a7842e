#pragma once

#include "engine/json/Record.h"

namespace vintral {

/// How the end of a won level is sped up, and when it can be skipped.
struct WinTimeScaleRemoteConfig {
    static constexpr auto RemoteKey = "win_time_scale_remote_config";

    bool tapToSkipEnabled = false;
    float timeScaleValue = 1;
    float tapToSkipActivationTime = 1;

    JSON_MEMBERS(tapToSkipEnabled, timeScaleValue, tapToSkipActivationTime)
};

}  // namespace vintral
