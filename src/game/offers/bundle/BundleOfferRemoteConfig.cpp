/*
 * Finds the player's segment band through the shared segmentation and returns that band's first
 * bundle, or nothing when a step fails.
 */
#include "game/offers/bundle/BundleOfferRemoteConfig.h"

#include "game/offers/segmentation/VintralSegmentation.h"

namespace vintral {

std::optional<ShopProduct> BundleOfferRemoteConfig::GetBundle() const {
    // The method comes from remote data, so a number outside the enum's range is possible.
    if (segmentationMethod < SegmentationMethod::Ltv || segmentationMethod > SegmentationMethod::AvgOfMaxPurchases) {
        return std::nullopt;
    }
    std::vector<std::optional<SegmentBounds>> bounds;
    for (const auto& band : segmentBands) {
        // Empty bands keep their slot, so the chosen index also fits segmentBands.
        bounds.push_back(band ? std::optional(SegmentBounds{band->segValMin, band->segValMax}) : std::nullopt);
    }
    const std::optional<size_t> chosen =
        VintralSegmentation::ChooseSegment(segmentationMethod, bounds, false, "BundleOfferRemoteConfig");
    if (!chosen) return std::nullopt;
    const std::vector<std::optional<ShopProduct>>& bundles = segmentBands[*chosen]->bundles;
    // An empty first entry ends the search; later bundles are not tried.
    if (bundles.empty() || !bundles.front()) return std::nullopt;
    return bundles.front();
}

}  // namespace vintral
