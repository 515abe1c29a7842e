#pragma once

#include <array>
#include <string>

#include "engine/json/Record.h"

namespace BrevandGames::Advertisements {

/// The build's accounts with the mediation and the pre-bid network, from assets/config/ad_ids.json.
struct AdIds {
    struct Tiers {
        std::string high, mid, normal;
        JSON_MEMBERS(high, mid, normal)

        std::array<std::string, 3> All() const { return {high, mid, normal}; }
        bool HasAny() const { return !high.empty() || !mid.empty() || !normal.empty(); }
    };

    struct Format {
        std::string unit;
        std::string preBidSlot;
        Tiers tiers, testTiers;
        std::string postBidA, postBidB, postBidC;
        JSON_MEMBERS(unit, preBidSlot, tiers, testTiers, postBidA, postBidB, postBidC)
    };

    /// A file that cannot be read is logged, and leaves every id empty.
    static AdIds& Table();

    std::string sdkKey;
    std::string preBidAppId;
    Format interstitial, rewarded, banner;
    JSON_MEMBERS(sdkKey, preBidAppId, interstitial, rewarded, banner)
};

}  // namespace BrevandGames::Advertisements
