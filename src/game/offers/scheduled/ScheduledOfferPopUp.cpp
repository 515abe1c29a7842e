/*
 * Connects the shared offer popup to ScheduledOfferManager: the manager serves as the shelf it
 * reads from, and its events drive the set-up, the countdown and the expiry. Buying copies the
 * current offer, starts the purchase with it, and records that same copy when the purchase
 * completes.
 */
#include "game/offers/scheduled/ScheduledOfferPopUp.h"

#include "game/foundation/save/PlayerData.h"
#include "game/offers/scheduled/ScheduledOfferManager.h"

namespace vintral {

Ref<ScheduledOfferPopUp> ScheduledOfferPopUp::Build(Node& parent) {
    return Assemble<ScheduledOfferPopUp>(parent, "ScheduledOfferPopUp",
                                         [](ScheduledOfferPopUp& self, Node& root) { BuildLayout(self, root); });
}

void ScheduledOfferPopUp::OnStart() {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    // The readiness flag covers a manager that raised its initialised event before this popup
    // started.
    Follow(manager && manager->IsInitialized, ScheduledOfferManager::OnManagerInitialized,
           ScheduledOfferManager::OnNewOfferSet, ScheduledOfferManager::OnTimerChanged,
           ScheduledOfferManager::OnOfferExpired);
}

const OfferShelf* ScheduledOfferPopUp::Shelf() const {
    return ScheduledOfferManager::Instance().Get();
}

std::string ScheduledOfferPopUp::CountdownText() {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    TimeSpan remaining;
    // An empty text makes UpdateTimerText hide the timer's tag as well.
    if (!manager || !manager->TryGetActiveRemaining(remaining)) return {};
    return EndsInText(remaining);
}

// Stores two separate facts: the offer's id, which stops it counting as new, and the time, from
// which the forced show interval is measured.
void ScheduledOfferPopUp::MarkSeen() {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    if (!manager) return;
    manager->SetLastSeenScheduledOffer();
    manager->RecordPopUpSeen();
}

void ScheduledOfferPopUp::BuyProduct() {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    if (!manager || !manager->CurrentOffer()) return;
    // The window may end while the store's sheet is open: the purchase is of the offer as it was shown.
    const ScheduledOffer offer = *manager->CurrentOffer();
    StartPurchase(offer, ToJson(offer), PlayerData::ScheduledOfferToRescue, "scheduled_offer", OnCloseAfterBuy,
                  [offer] {
                      // The manager is looked up again when the purchase completes, as it may have
                      // gone since the tap; the offer itself is held by value.
                      if (const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance())
                          manager->SavePurchase(&offer);
                  });
}

}  // namespace vintral
