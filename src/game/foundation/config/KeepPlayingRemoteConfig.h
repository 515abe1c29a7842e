#pragma once

#include <vector>

#include "engine/json/Record.h"

namespace vintral {

/// How many slots keeping on playing clears, by the number of tries that the level has taken.
struct KeepPlayingRemoteConfig {
    static constexpr auto RemoteKey = "keep_playing_remote_config";

    struct TrySettings {
        int activeTryCount = 0;
        int targetSlotCount = 0;

        JSON_MEMBERS(activeTryCount, targetSlotCount)
    };

    bool enabled = false;
    std::vector<TrySettings> trySettings;

    JSON_MEMBERS(enabled, trySettings)
};

}  // namespace vintral
