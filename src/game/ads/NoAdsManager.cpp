/*
 * Hides or restores the offer to remove adverts in the menu and the shop, and times its popup.
 * OnInterstitialShown leaves a request in a static value, ConsumeAutoPopupForNextLanding takes it,
 * and StampForcePopupShown starts the cooldown.
 */
#include "game/ads/NoAdsManager.h"

#include <utility>

#include "game/ads/AdTerms.h"
#include "game/ads/AdsConfigs.h"
#include "game/ads/NonBuyerAdsPlayerData.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/levels/format/LevelContext.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/columns/NoAdsButton.h"

namespace vintral {

void NoAdsManager::StartControl() const {
    if (AdTerms::OwnsNoAds()) EnableNoAds();
    if (AdTerms::IsAdFreePeriod()) SetAdFreeDays();
}

void NoAdsManager::EnableNoAds() const {
    if (IsLevelTestMode()) return;
    // The menu and the shop are tested separately, so either may be absent.
    if (const auto screens = UserInterface::Instance()) screens->GetMainMenu()->GetNoAdsButton()->DisabledNoAds();
    if (const auto shop = ShopManager::Instance()) shop->DisableNoAdsBundles();
}

void NoAdsManager::SetDisableAdFreeDays() const {
    // The end of ad-free days must not bring the offer back to an owner.
    if (AdTerms::OwnsNoAds()) return;
    if (const auto screens = UserInterface::Instance()) screens->GetMainMenu()->GetNoAdsButton()->EnabledNoAds();
    if (const auto shop = ShopManager::Instance()) shop->EnabledNoAds();
}

NoAdsManager::ForcePopupReason NoAdsManager::ConsumeAutoPopupForNextLanding() {
    // Reading also clears the request, so it serves one landing.
    return std::exchange(*ForcePopupForNextLanding, ForcePopupReason::None);
}

void NoAdsManager::OnInterstitialShown() {
    const auto config = RemoteManager::RecordOrDefault<NoAdsPopupConfig>();
    if (AdTerms::OwnsNoAds() || !config.enabled) return;
    const int shownDay = NonBuyerAdsPlayerData::Load().noAdsPopupShownDay;
    // Shown on day 100 with a cooldown of 3, it is held back through day 102 and allowed on 103.
    // Day 0 means never shown.
    if (shownDay > 0 && Today() - shownDay < std::max(config.cooldownDays, 1)) return;
    SchedulePopupForNextLanding(ForcePopupReason::ForceShow);
}

void NoAdsManager::StampForcePopupShown() {
    NonBuyerAdsPlayerData data = NonBuyerAdsPlayerData::Load();
    data.noAdsPopupShownDay = Today();
    NonBuyerAdsPlayerData::Save(data);
}

int NoAdsManager::Today() {
    return static_cast<int>(ServerTimeProvider::UtcNowOrDevice().Ticks() / TimeSpan::TicksPerDay);
}

}  // namespace vintral
