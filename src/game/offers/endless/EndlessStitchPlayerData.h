#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Record.h"
#include "game/offers/endless/EndlessStitchRemoteConfig.h"

namespace vintral {

/// The endless stitch's saved record: the cycle it belongs to, with its band and chain, and the front card.
struct EndlessStitchPlayerData {
    int64_t lastProgressAnchorUtcTicks = 0;
    /// The global index of the front card.
    int progressIndex = 0;
    bool hasSeenPopup = false;
    int64_t lastPopUpSeenUtcTicks = 0;
    double lastCycleStartLtv = -1;
    std::optional<LtvBand<EndlessStitchRemoteConfig>> lastCycleStartBand;
    JSON_MEMBERS(lastProgressAnchorUtcTicks, progressIndex, hasSeenPopup, lastPopUpSeenUtcTicks, lastCycleStartLtv,
                 lastCycleStartBand)

    static EndlessStitchPlayerData Default() { return {}; }
    static std::string JsonDefault();
};

}  // namespace vintral
