/*
 * Cleans up the coin rush's configured values and hands out its tiers. Clamp brings the timing and
 * each tier into range and drops the null tiers, while the listing methods return copies without
 * nulls, so callers work with plain tiers and cannot alter the record.
 */
#include "game/offers/coinrush/ProgressOfferRemoteConfig.h"

namespace vintral {

void ProgressOfferRemoteConfig::Clamp() {
    CycleTiming::Clamp(unlockLevel, anchorDayOfWeekUtc, anchorHourUtc, durationSeconds, cooldownSeconds,
                       maxAllowedRemainingDays, 5);
    // A null tier has nothing to reach; it is left out.
    std::erase_if(tiers, [](const std::optional<Tier>& tier) { return !tier; });
    // Each optional is dereferenced unchecked, which holds only because the nulls were erased
    // first.
    for (std::optional<Tier>& tier : tiers) tier->Clamp();
}

std::vector<ProgressOfferRemoteConfig::Tier> ProgressOfferRemoteConfig::TiersListed() const {
    return engine::WithoutNulls(tiers);
}

std::vector<ProgressOfferRemoteConfig::Tier> ProgressOfferRemoteConfig::TiersOrdered() const {
    std::vector<Tier> ordered = TiersListed();
    // Tiers go by id and not by target. The sort is stable, so tiers that share an id keep their
    // configured order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Tier& a, const Tier& b) { return a.id < b.id; });
    return ordered;
}

std::string ProgressOfferRemoteConfig::ToString() const {
    std::string listed;
    for (const Tier& tier : TiersListed()) listed += (listed.empty() ? "" : ", ") + tier.ToString();
    return fmt::format(
        "ProgressOfferRemoteConfig(enabled: {}, unlockLevel: {}, anchorDayOfWeekUtc: {}, anchorHourUtc: {}, "
        "durationSeconds: {}, cooldownSeconds: {}, maxAllowedRemainingDays: {}, productId: {}, badgeText: {}, "
        "earnUpToText: {}, descriptionText: {}, tiers: [{}])",
        enabled, unlockLevel, anchorDayOfWeekUtc, anchorHourUtc, durationSeconds, cooldownSeconds,
        maxAllowedRemainingDays, productId, badgeText, earnUpToText, descriptionText, listed);
}

}  // namespace vintral
