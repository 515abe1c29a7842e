/*
 * Puts the scheduled offer's remote record into range and picks the offer a player gets from it. A
 * stored offer is kept while it equals a remote entry and has stock; otherwise the player's
 * segment decides among the offers. Clamp has to run before the choice, which reads the entries
 * without a null check.
 */
#include "game/offers/scheduled/ScheduledOffer.h"

#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "game/offers/scheduled/ScheduledOfferPlayerData.h"
#include "game/offers/segmentation/VintralSegmentation.h"

namespace vintral {
namespace {

constexpr std::string_view RemoteConfigName = "ScheduledOfferRemoteConfig";

}  // namespace

bool ScheduledOffer::EqualsAsPack(const ScheduledOffer* other) const {
    if (!other) return false;
    // The buy limit and the segment range are part of the match, so a remote change to either one
    // ends the hold of a stored offer.
    return theme == other->theme && buyCountLimit == other->buyCountLimit && segValMin == other->segValMin &&
           segValMax == other->segValMax && OfferRules::ProductEqualsAsPack(*this, *other);
}

void ScheduledOffer::Clamp() {
    segValMin = std::max(segValMin, 0.0);
    // Comes after the minimum because it uses the raised value: a range of -5 to -1 becomes 0 to
    // 0, and 50 to 20 becomes 50 to 50.
    segValMax = std::max(segValMax, segValMin);
}

ScheduledOfferRemoteConfig ScheduledOfferRemoteConfig::RemoteDefault() {
    ScheduledOfferRemoteConfig record;
    record.unlockLevel = 10;
    record.maxAllowedRemainingDays = 20;
    return record;
}

void ScheduledOfferRemoteConfig::Clamp() {
    unlockLevel = std::max(unlockLevel, 1);
    maxAllowedRemainingDays = std::clamp(maxAllowedRemainingDays, 1, 30);
    WeeklyOccurrence::ClampList(occurrences);
    // Goes before the loop, which dereferences each entry that is left.
    OfferRules::DropOffersWithoutGoods(scheduledOffers, RemoteConfigName);
    for (auto& offer : scheduledOffers) offer->Clamp();
}

bool ScheduledOfferRemoteConfig::RemoteHasOffer(const ScheduledOffer& offer) const {
    return std::ranges::any_of(scheduledOffers, [&](const auto& entry) { return offer.EqualsAsPack(&*entry); });
}

const ScheduledOffer* ScheduledOfferRemoteConfig::IsInStock(const ScheduledOfferPlayerData* playerData,
                                                            const ScheduledOffer& offer) {
    // A negative limit means no limit. Below, a missing player record counts as no purchases, so a
    // limit of 0 is out of stock for everyone.
    if (offer.buyCountLimit < 0) return &offer;
    const int purchases = playerData ? playerData->GetPurchaseCount(offer) : 0;
    return purchases < offer.buyCountLimit ? &offer : nullptr;
}

std::optional<ScheduledOffer> ScheduledOfferRemoteConfig::GetActiveScheduledOffer(
    const ScheduledOfferPlayerData& playerData) const {
    if (playerData.activatedOffer && RemoteHasOffer(*playerData.activatedOffer) &&
        IsInStock(&playerData, *playerData.activatedOffer)) {
        return playerData.activatedOffer;
    }
    const float window = VintralSegmentation::SegmentationDayWindow();
    if (segmentationMethod == SegmentationMethod::TotalSaleCountInRange) {
        std::vector<std::optional<SegmentBounds>> bounds;
        // One entry for each offer in the same order, so the chosen index is also the offer's
        // place in scheduledOffers.
        for (const auto& offer : scheduledOffers) bounds.push_back(SegmentBounds{offer->segValMin, offer->segValMax});
        const std::optional<size_t> chosen =
            VintralSegmentation::ChooseSegment(segmentationMethod, bounds, true, RemoteConfigName);
        return chosen ? scheduledOffers[*chosen] : std::nullopt;
    }
    if (segmentationMethod == SegmentationMethod::ModeValueInRange) {
        Log::Error(
            "[ScheduledOfferRemoteConfig] Change your remote! SegmentationMethod.ModeValueInRange is currently not "
            "supported. Falling back to ModeValue segmentation.");
    } else if (static_cast<int>(segmentationMethod) < 0 || segmentationMethod > SegmentationMethod::AvgOfMaxPurchases) {
        Log::Error("[ScheduledOfferRemoteConfig] Unsupported segmentation method");
        return std::nullopt;
    }
    const double value = VintralSegmentation::GetSegmentValue(segmentationMethod, window);
    std::vector<const ScheduledOffer*> candidates;
    for (const auto& offer : scheduledOffers) {
        // Both ends belong to the range, so a value of 10 fits 0 to 10 and also 10 to 50, and the
        // sort below settles it.
        if (offer->segValMin <= value && value <= offer->segValMax) candidates.push_back(&*offer);
    }
    // The nearest upper end comes first: for a value of 10, the range 0 to 10 is at distance 0 and
    // 10 to 50 at 40. On equal distance the lower buyCountLimit leads, and full ties keep the
    // remote order.
    std::ranges::stable_sort(candidates, [value](const ScheduledOffer* a, const ScheduledOffer* b) {
        const double distanceA = std::abs(a->segValMax - value);
        const double distanceB = std::abs(b->segValMax - value);
        if (distanceA != distanceB) return distanceA < distanceB;
        return a->buyCountLimit < b->buyCountLimit;
    });
    // Candidates without stock are passed over, so the next nearest range gets its turn, and with
    // none left there is no offer.
    for (const ScheduledOffer* candidate : candidates) {
        if (IsInStock(&playerData, *candidate)) return *candidate;
    }
    return std::nullopt;
}

}  // namespace vintral
