/*
 * Decides which timed offer a player gets now from the remote's list and the saved records. An
 * offer that already has a record and still qualifies is returned at once; otherwise the offers
 * that may start are gathered as candidates and one is picked by the remote's selection mode. The
 * modes differ in the order of their sort keys, except for segmentation, which filters by the
 * purchase history. The result is a copy, and nothing here records the offer as started.
 */
#include "game/offers/timed/TimedOffer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/Game.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/offers/segmentation/VintralSegmentation.h"
#include "game/offers/timed/TimedOfferSaveSystem.h"

namespace vintral {
namespace {

using Mode = TimedOfferRemoteConfig::TimedOfferSelectionMode;

/// A new offer that may start now, with what the selection modes order by.
struct Candidate {
    // Points into the remote config's list, so a candidate is valid only while that list is
    // unchanged. The winner is copied out before the selection ends.
    const TimedOffer* offer;
    int purchases;
    DateTime end;
    TimeSpan remaining;
    float randomKey = 0;
};

// The server's time is used only when the remote asks for it and it is known; in the other cases
// the device's UTC clock decides.
DateTime NowForOffers() {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    if (hub && hub->IsEventsUsingServerTime) {
        if (const std::optional<DateTime> server = ServerTimeProvider::TryGetServerUtcNow()) return *server;
    }
    return DateTime::UtcNow();
}

/// Negative when `a` comes first, positive when `b` does.
template <class T>
int Compare(T a, T b) {
    // Swapping the arguments at the call reverses the order, which is how higher levels are put
    // first.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int Level(const Candidate& candidate) {
    return candidate.offer->OfferUnlockPoint.Level;
}

int Limit(const Candidate& candidate) {
    return candidate.offer->BuyCountLimit;
}

void OrderBy(std::vector<Candidate>& candidates, const std::function<int(const Candidate&, const Candidate&)>& order) {
    // The stable sort leaves candidates that tie on every key in the order of the remote's list.
    std::ranges::stable_sort(candidates, [&](const Candidate& a, const Candidate& b) { return order(a, b) < 0; });
}

std::optional<TimedOffer> BySegment(std::vector<Candidate> candidates, SegmentationMethod method) {
    const float window = VintralSegmentation::SegmentationDayWindow();
    // This method has no single value to compare, so it is handled before the rest. The bounds are
    // pushed in candidate order, which lets the chosen index be used on the candidates.
    if (method == SegmentationMethod::TotalSaleCountInRange) {
        std::vector<std::optional<SegmentBounds>> bounds;
        for (const Candidate& candidate : candidates) {
            bounds.push_back(SegmentBounds{candidate.offer->segValMin, candidate.offer->segValMax});
        }
        const std::optional<size_t> chosen =
            VintralSegmentation::ChooseSegment(method, bounds, true, "TimedOfferRemoteConfig");
        return chosen ? std::optional(*candidates[*chosen].offer) : std::nullopt;
    }
    // The method can arrive from the remote as a number, so a value outside the enum is possible.
    // It is logged and the first candidate is taken.
    const bool isKnown = method >= SegmentationMethod::Ltv && method <= SegmentationMethod::AvgOfMaxPurchases;
    if (method == SegmentationMethod::ModeValueInRange) {
        Log::Error(
            "[TimedOfferRemoteConfig] Change your remote! SegmentationMethod.ModeValueInRange is currently not "
            "supported. Falling back to ModeValue segmentation.");
    } else if (!isKnown) {
        Log::Error("[TimedOfferSystem] Unsupported segmentation method!");
        return candidates.empty() ? std::nullopt : std::optional(*candidates.front().offer);
    }
    const double value = VintralSegmentation::GetSegmentValue(method, window);
    // Both bounds are inclusive. Nothing is left when the value fits no candidate, and then no
    // offer is chosen.
    std::erase_if(candidates, [value](const Candidate& candidate) {
        return value < candidate.offer->segValMin || value > candidate.offer->segValMax;
    });
    // Only this method sorts what fits; the others take the first in list order. The upper bound
    // nearest to the value wins: for a value of 12, bounds of 0 to 50 are 38 away and 10 to 20
    // only 8, so the second is picked. Ties go to the higher unlock level, then to the lower
    // limit.
    if (method == SegmentationMethod::Ltv) {
        OrderBy(candidates, [value](const Candidate& a, const Candidate& b) {
            if (const int c = Compare(std::abs(a.offer->segValMax - value), std::abs(b.offer->segValMax - value))) {
                return c;
            }
            if (const int c = Compare(Level(b), Level(a))) return c;
            return Compare(Limit(a), Limit(b));
        });
    }
    return candidates.empty() ? std::nullopt : std::optional(*candidates.front().offer);
}

/// The offer that the remote's mode picks of at least one candidate.
std::optional<TimedOffer> Choose(std::vector<Candidate> candidates, Mode mode, SegmentationMethod method) {
    // The candidates must not be empty, because the modes that sort, and the fallback for an
    // unknown mode, end by reading the first one.
    switch (mode) {
        case Mode::Segmentation: return BySegment(std::move(candidates), method);
        case Mode::ShortestDurationLeft:
            OrderBy(candidates, [](const Candidate& a, const Candidate& b) {
                // An endless offer has the largest possible time left, so it comes after those
                // with a real duration.
                if (const int c = Compare(a.remaining, b.remaining)) return c;
                if (const int c = Compare(a.purchases, b.purchases)) return c;
                if (const int c = Compare(Level(b), Level(a))) return c;
                return Compare(Limit(a), Limit(b));
            });
            break;
        case Mode::LatestUnlock:
            OrderBy(candidates, [](const Candidate& a, const Candidate& b) {
                if (const int c = Compare(Level(b), Level(a))) return c;
                if (const int c = Compare(a.end, b.end)) return c;
                if (const int c = Compare(a.purchases, b.purchases)) return c;
                return Compare(Limit(a), Limit(b));
            });
            break;
        case Mode::LeastPurchases:
            OrderBy(candidates, [](const Candidate& a, const Candidate& b) {
                if (const int c = Compare(a.purchases, b.purchases)) return c;
                if (const int c = Compare(a.end, b.end)) return c;
                if (const int c = Compare(Level(b), Level(a))) return c;
                return Compare(Limit(a), Limit(b));
            });
            break;
        case Mode::EarliestExpiryAmongActivated:
            OrderBy(candidates, [](const Candidate& a, const Candidate& b) {
                if (const int c = Compare(a.end, b.end)) return c;
                if (const int c = Compare(a.purchases, b.purchases)) return c;
                if (const int c = Compare(Level(b), Level(a))) return c;
                return Compare(Limit(a), Limit(b));
            });
            break;
        case Mode::Random:
            // Each key is drawn once before sorting. Drawing inside the comparison would give
            // changing answers for the same pair, which a sort does not allow.
            for (Candidate& candidate : candidates) candidate.randomKey = Random::Range(0.0f, 1.0f);
            OrderBy(candidates,
                    [](const Candidate& a, const Candidate& b) { return Compare(a.randomKey, b.randomKey); });
            break;
        default: Log::Error("[TimedOfferSystem] Unsupported selection mode!"); break;
    }
    return *candidates.front().offer;
}

}  // namespace

// Compares the terms and the goods. The unique id is not among the fields compared here.
bool TimedOffer::EqualsAsPack(const TimedOffer* other) const {
    if (!other) return false;
    return theme == other->theme && BuyCountLimit == other->BuyCountLimit && segValMin == other->segValMin &&
           segValMax == other->segValMax && Duration == other->Duration &&
           OfferUnlockPoint == other->OfferUnlockPoint && OfferRules::ProductEqualsAsPack(*this, *other);
}

std::string TimedOffer::ToString() const {
    return fmt::format(
        "TimedOffer: {}, Duration: {}, BuyCountLimit: {}, UnlockPoint(Level: {}, Coin: {}, HealthPoint: {}), "
        "segValMin: {}, segValMax: {}",
        uniqueId, Duration, BuyCountLimit, OfferUnlockPoint.Level, OfferUnlockPoint.Coin, OfferUnlockPoint.HealthPoint,
        segValMin, segValMax);
}

void TimedOfferRemoteConfig::Clamp() {
    OfferRules::DropOffersWithoutGoods(timedOffers, "TimedOfferRemoteConfig");
}

// Entries pass the checks in list order: level, time left, start conditions for new offers, then
// the purchase limit.
std::optional<TimedOffer> TimedOfferRemoteConfig::GetActiveTimedOffer() const {
    if (timedOffers.empty()) return std::nullopt;
    const TimedOfferSaveSystem::TimedOfferSaveEntry& save = TimedOfferSaveSystem::LoadSave(false);
    // One reading of the clock serves as the start of a new offer and as the now it is measured against.
    const DateTime now = NowForOffers();
    std::vector<Candidate> candidates;
    for (const auto& entry : timedOffers) {
        if (!entry) continue;
        const TimedOffer& offer = *entry;
        if (PlayerData::LevelNumber() < offer.OfferUnlockPoint.Level) continue;
        DateTime start = now;
        const TimedOfferSaveSystem::ActivatedOfferRecord* record =
            save.activatedOfferData.TryGetActivatedOfferRecord(offer);
        // A started offer is measured from its saved start: with a duration of 60 minutes and a
        // start 45 minutes ago, 15 are left. A new one starts now and has all 60.
        if (record) start = DateTime(record->offerStartTime, DateKind::Utc);
        const bool isEndless = offer.Duration < 0;
        const TimeSpan duration =
            isEndless ? TimeSpan::FromTicks(DateTime::MaxTicks) : TimeSpan::FromMinutes(offer.Duration);
        // The end of an endless offer is set directly, since adding the longest duration to a
        // start would go past the last date.
        const DateTime end = isEndless ? DateTime::Max() : start + duration;
        const TimeSpan remaining = duration - (now - start);
        // A new offer with a duration of 0 has no time left and is dropped here.
        if (remaining <= TimeSpan()) continue;
        if (!record) {
            // An id that the save already contains, though no record was found for this offer, is
            // not started again.
            if (save.activatedOfferData.ContainsOfferUniqueId(offer.uniqueId)) continue;
            const TimedOffer::UnlockPoint& unlock = offer.OfferUnlockPoint;
            // A negative condition is switched off. Otherwise it is a ceiling: with 100 coins set,
            // a player with 100 passes and one with 101 does not. These conditions matter only at
            // the start, so earning coins does not end a running offer.
            if (unlock.Coin >= 0 && Inventory::Coin.Value() > unlock.Coin) continue;
            if (unlock.HealthPoint >= 0 && PlayerData::CurrentLifeCount.Get() > unlock.HealthPoint) continue;
        }
        const int purchases = save.purchaseData.GetPurchaseCount(&offer);
        // A negative limit means no limit, and a limit of 0 rules the offer out.
        if (offer.BuyCountLimit >= 0 && purchases >= offer.BuyCountLimit) continue;
        // The first running offer wins over new ones, even those gathered earlier in this loop, so
        // the selection mode cannot replace it.
        if (record) return offer;
        candidates.push_back({&offer, purchases, end, remaining});
    }
    if (candidates.empty()) return std::nullopt;
    return Choose(std::move(candidates), selectionMode, segmentationMethod);
}

}  // namespace vintral
