#pragma once

#include <optional>
#include <vector>

#include "game/economy/purchasing/ShopProduct.h"
#include "game/offers/segmentation/SegmentationMethod.h"

namespace vintral {

/// "bundle_offer_remote_config": the rescue bundle by segment band. Off, the shop's "EndGameOffer" is the bundle.
struct BundleOfferRemoteConfig {
    /// The players whose value v has segValMin <= v < segValMax. Only the first bundle is offered.
    struct SegmentBand {
        double segValMin = 0;
        double segValMax = 0;
        std::vector<std::optional<ShopProduct>> bundles;
        JSON_MEMBERS(segValMin, segValMax, bundles)
    };

    static constexpr auto RemoteKey = "bundle_offer_remote_config";
    static constexpr bool Tolerant = true;

    bool enabled = false;
    SegmentationMethod segmentationMethod = SegmentationMethod::Ltv;
    std::vector<std::optional<SegmentBand>> segmentBands;

    JSON_MEMBERS(enabled, segmentationMethod, segmentBands)

    /// The first bundle of the player's band, if it has one.
    std::optional<ShopProduct> GetBundle() const;
};

}  // namespace vintral
