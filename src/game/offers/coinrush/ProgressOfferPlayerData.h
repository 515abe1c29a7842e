#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/foundation/time/WindowKeeper.h"
#include "game/offers/coinrush/ProgressOfferRemoteConfig.h"

namespace vintral {

/// The coin rush's saved record: the cycle it belongs to, with its band, and the progress of that cycle.
struct ProgressOfferPlayerData {
    int64_t lastProgressAnchorUtcTicks = 0;
    double lastCycleStartLtv = -1;
    std::optional<LtvBand<ProgressOfferRemoteConfig>> lastCycleStartBand;
    int totalWinCount = 0;
    bool purchased = false;
    std::vector<int> claimedTierIds;
    bool hasSeenPopup = false;
    int64_t lastPopUpSeenUtcTicks = 0;
    int lastSeenTotalWinCount = 0;
    int pendingUnclaimedCoins = 0;
    /// The texts of the records of the weeks that the clock left, the one left last first, each the record again when
    /// the clock comes back to its week (WindowKeeper).
    std::optional<std::vector<std::string>> keptAside;
    /// The weeks that the clock has been in, so that one whose record is no longer kept comes back spent.
    std::optional<WindowKeeper::Seen> windowsSeen;
    JSON_MEMBERS(lastProgressAnchorUtcTicks, lastCycleStartLtv, lastCycleStartBand, totalWinCount, purchased,
                 claimedTierIds, hasSeenPopup, lastPopUpSeenUtcTicks, lastSeenTotalWinCount, pendingUnclaimedCoins,
                 keptAside, windowsSeen)

    static ProgressOfferPlayerData Default() { return {}; }
    static std::string JsonDefault();
};

}  // namespace vintral
