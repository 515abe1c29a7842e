#include "game/offers/timed/TimedOfferSystemPopUp.h"

#include "game/economy/purchasing/PurchaseFlow.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/common/OfferPurchase.h"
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
    if (manager && manager->IsInitialized) InitUI();
    TimedOfferManager::OnManagerInitialized.Subscribe(this, &TimedOfferSystemPopUp::InitUI);
    TimedOfferManager::OnNewOfferSet.Subscribe(this, &TimedOfferSystemPopUp::InitUI);
    TimedOfferManager::OnTimerChanged.Subscribe(this, &TimedOfferSystemPopUp::UpdateTimerText);
    TimedOfferManager::OnOfferExpired.Subscribe(this, &TimedOfferSystemPopUp::DeactivateBuyBtn);
}

const ShopProduct* TimedOfferSystemPopUp::CurrentOffer() const {
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    return manager ? manager->CurrentOffer() : nullptr;
}

int TimedOfferSystemPopUp::PriceDisplayMethod() const {
    return TimedOfferManager::Instance()->GetPriceDisplayMethod();
}

int TimedOfferSystemPopUp::HowManyCurOfferSaleAvailable() const {
    return TimedOfferManager::Instance()->HowManyCurOfferSaleAvailable();
}

bool TimedOfferSystemPopUp::GetThemeVisuals(const OfferThemeSo*& themeSo, bool& isRequestedTheme) const {
    return TimedOfferManager::Instance()->GetCurrentOfferThemeVisuals(themeSo, isRequestedTheme);
}

Offer::Theme TimedOfferSystemPopUp::CurrentTheme() const {
    const TimedOffer* offer = TimedOfferManager::Instance()->CurrentOffer();
    return offer ? offer->theme : Offer::Theme::Default;
}

std::string TimedOfferSystemPopUp::CountdownText() {
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    if (!manager) return {};
    const TimeSpan remaining = manager->GetRemainingTime();
    if (remaining.TotalDays() >= InfiniteDays) return "Infinite Offer!";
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
    const TimedOffer* shown = manager ? manager->CurrentOffer() : nullptr;
    if (!shown) return;
    Report("offer_accepted");
    // The offer may end while the store's sheet is open: the purchase is of the offer as it was shown.
    const TimedOffer offer = *shown;
    OfferPurchase::Buy(offer.productId, ToJson(offer), PlayerData::TimedOfferToRescue, this, [this, offer] {
        offer.Use("timed_offer");
        if (const auto manager = TimedOfferManager::Instance()) manager->LateSavePurchase(offer);
        CloseAfterBuy(OnCloseAfterBuy);
        PurchaseFlow::ShowGoods(offer.goods);
    });
}

}  // namespace vintral
