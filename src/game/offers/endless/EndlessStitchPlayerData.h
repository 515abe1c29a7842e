#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Record.h"
#include "game/foundation/time/WindowKeeper.h"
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
    /// The texts of the records of the weeks that the clock left, the one left last first, each the record again when
    /// the clock comes back to its week (WindowKeeper).
    std::optional<std::vector<std::string>> keptAside;
    /// The weeks that the clock has been in, so that one whose record is no longer kept comes back spent.
    std::optional<WindowKeeper::Seen> windowsSeen;
    JSON_MEMBERS(lastProgressAnchorUtcTicks, progressIndex, hasSeenPopup, lastPopUpSeenUtcTicks, lastCycleStartLtv,
                 lastCycleStartBand, keptAside, windowsSeen)

    static EndlessStitchPlayerData Default() { return {}; }
    static std::string JsonDefault();
};

}  // namespace vintral
