#pragma once

#include <optional>
#include <vector>

#include "engine/json/Record.h"

namespace vintral {

/// How many slots keeping playing clears, by how often the player has tried the level.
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

    /// The latest that the player has reached; the first of equals.
    std::optional<TrySettings> SettingsFor(int tryCount) const {
        std::optional<TrySettings> best;
        for (const TrySettings& entry : trySettings) {
            if (entry.activeTryCount > tryCount) continue;
            if (!best || entry.activeTryCount > best->activeTryCount) best = entry;
        }
        return best;
    }
};

}  // namespace vintral
