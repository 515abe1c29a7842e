/*
 * Ties the shared offer popup to the timed offer manager: it follows the manager's events, words
 * the countdown from the manager's remaining time and hands purchases back to it. No offer is kept
 * here. The manager is looked up on each call, and without one the countdown is empty, and marking
 * seen or buying does nothing.
 */
#include "game/offers/timed/TimedOfferSystemPopUp.h"

#include "game/foundation/save/PlayerData.h"
#include "game/offers/timed/TimedOfferManager.h"

namespace vintral {
namespace {

constexpr double InfiniteDays = 365;
constexpr double DaysInAMonth = 30;

}  // namespace

Ref<TimedOfferSystemPopUp> TimedOfferSystemPopUp::Build(Node& parent) {
    return Assemble<TimedOfferSystemPopUp>(parent, "TimedOfferSystemPopUp",
                                           [](TimedOfferSystemPopUp& self, Node& root) { BuildLayout(self, root); });
}

std::string TimedOfferSystemPopUp::RemainingText(TimeSpan remaining) {
    const double days = remaining.TotalDays();
    // A month is a flat 30 days: 65.5 days gives 2 months and 65 % 30 = 5 days, "2m 5d". The last
    // two branches use the same "m" for minutes.
    if (days >= DaysInAMonth) {
        const int whole = static_cast<int>(days);
        return fmt::format("{}m {}d", static_cast<int>(days / DaysInAMonth), whole % static_cast<int>(DaysInAMonth));
    }
    if (days >= 1) return fmt::format("{}d {}h", static_cast<int>(days), remaining.Hours());
    if (remaining.TotalHours() >= 1) {
        return fmt::format("{}h {}m", static_cast<int>(remaining.TotalHours()), remaining.Minutes());
    }
    return fmt::format("{}m {}s", remaining.Minutes(), remaining.Seconds());
}

void TimedOfferSystemPopUp::OnStart() {
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    Follow(manager && manager->IsInitialized, TimedOfferManager::OnManagerInitialized, TimedOfferManager::OnNewOfferSet,
           TimedOfferManager::OnTimerChanged, TimedOfferManager::OnOfferExpired);
}

const OfferShelf* TimedOfferSystemPopUp::Shelf() const {
    return TimedOfferManager::Instance().Get();
}

std::string TimedOfferSystemPopUp::CountdownText() {
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    if (!manager) return {};
    const TimeSpan remaining = manager->GetRemainingTime();
    if (remaining.TotalDays() >= InfiniteDays) return "Infinite Offer!";
    // Zero or less is caught here, before RemainingText, which has no wording for time that has
    // run out.
    if (remaining.TotalHours() < 1 && remaining.TotalSeconds() <= 0) return "Offer expired";
    return "Ends in: " + RemainingText(remaining);
}

void TimedOfferSystemPopUp::MarkSeen() {
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    if (!manager) return;
    manager->SetLastSeenTimedOffer();
    manager->RecordPopUpSeen();
}

void TimedOfferSystemPopUp::BuyProduct() {
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    if (!manager || !manager->CurrentOffer()) return;
    // The window may end while the store's sheet is open: the purchase is of the offer as it was shown.
    const TimedOffer offer = *manager->CurrentOffer();
    // The callback holds its own copy of the offer and looks the manager up again, since the one
    // found above may be gone when it runs.
    StartPurchase(offer, ToJson(offer), PlayerData::TimedOfferToRescue, "timed_offer", OnCloseAfterBuy, [offer] {
        if (const Ref<TimedOfferManager> manager = TimedOfferManager::Instance()) manager->LateSavePurchase(offer);
    });
}

}  // namespace vintral
