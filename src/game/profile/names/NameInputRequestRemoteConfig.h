#pragma once

#include <vector>

#include "engine/json/Record.h"

namespace vintral {

/// When the game asks for a name by itself, under "name_input_request_config". Remote values can only widen the name
/// limits.
struct NameInputRequestRemoteConfig {
    static constexpr auto RemoteKey = "name_input_request_config";
    static constexpr bool ClampedOnRead = true;
    static constexpr int ShortestName = 3;
    static constexpr int LongestName = 20;

    bool isEnabled = false;
    int minNameLength = ShortestName;
    int maxNameLength = LongestName;
    int maxForceShowCount = 3;
    /// 1-based levels.
    std::vector<int> levelsToShow{20};

    JSON_MEMBERS(isEnabled, minNameLength, maxNameLength, maxForceShowCount, levelsToShow)

    void Clamp() {
        minNameLength = std::max(minNameLength, ShortestName);
        maxNameLength = std::max(maxNameLength, LongestName);
        maxForceShowCount = std::max(maxForceShowCount, 0);
    }
};

}  // namespace vintral
