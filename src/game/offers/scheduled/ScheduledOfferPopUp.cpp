#include "game/offers/scheduled/ScheduledOfferPopUp.h"

#include "game/economy/purchasing/PurchaseFlow.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/common/OfferPurchase.h"
#include "game/offers/scheduled/ScheduledOfferManager.h"

namespace vintral {

Ref<ScheduledOfferPopUp> ScheduledOfferPopUp::Build(Node& parent) {
    return Assemble<ScheduledOfferPopUp>(parent, "ScheduledOfferPopUp",
                                         [](ScheduledOfferPopUp& self, Node& root) { BuildLayout(self, root); });
}

void ScheduledOfferPopUp::OnStart() {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    if (manager && manager->IsInitialized) InitUI();
    ScheduledOfferManager::OnManagerInitialized.Subscribe(this, &ScheduledOfferPopUp::InitUI);
    ScheduledOfferManager::OnNewOfferSet.Subscribe(this, &ScheduledOfferPopUp::InitUI);
    ScheduledOfferManager::OnTimerChanged.Subscribe(this, &ScheduledOfferPopUp::UpdateTimerText);
    ScheduledOfferManager::OnOfferExpired.Subscribe(this, &ScheduledOfferPopUp::DeactivateBuyBtn);
}

const ShopProduct* ScheduledOfferPopUp::CurrentOffer() const {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    return manager ? manager->CurrentOffer() : nullptr;
}

int ScheduledOfferPopUp::PriceDisplayMethod() const {
    return ScheduledOfferManager::Instance()->GetPriceDisplayMethod();
}

int ScheduledOfferPopUp::HowManyCurOfferSaleAvailable() const {
    return ScheduledOfferManager::Instance()->HowManyCurOfferSaleAvailable();
}

bool ScheduledOfferPopUp::GetThemeVisuals(const OfferThemeSo*& themeSo, bool& isRequestedTheme) const {
    return ScheduledOfferManager::Instance()->GetCurrentOfferThemeVisuals(themeSo, isRequestedTheme);
}

Offer::Theme ScheduledOfferPopUp::CurrentTheme() const {
    const ScheduledOffer* offer = ScheduledOfferManager::Instance()->CurrentOffer();
    return offer ? offer->theme : Offer::Theme::Default;
}

std::string ScheduledOfferPopUp::CountdownText() {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    TimeSpan remaining;
    if (!manager || !manager->TryGetActiveRemaining(remaining)) return {};
    return EndsInText(remaining);
}

void ScheduledOfferPopUp::MarkSeen() {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    if (!manager) return;
    manager->SetLastSeenScheduledOffer();
    manager->RecordPopUpSeen();
}

void ScheduledOfferPopUp::BuyProduct() {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    const ScheduledOffer* shown = manager ? manager->CurrentOffer() : nullptr;
    if (!shown) return;
    Report("offer_accepted");
    // The window may end while the store's sheet is open: the purchase is of the offer as it was shown.
    const ScheduledOffer offer = *shown;
    OfferPurchase::Buy(offer.productId, ToJson(offer), PlayerData::ScheduledOfferToRescue, this, [this, offer] {
        offer.Use("scheduled_offer");
        if (const auto manager = ScheduledOfferManager::Instance()) manager->SavePurchase(&offer);
        CloseAfterBuy(OnCloseAfterBuy);
        PurchaseFlow::ShowGoods(offer.goods);
    });
}

}  // namespace vintral
