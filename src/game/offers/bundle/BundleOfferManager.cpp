/*
 * Picks one rescue bundle and keeps it for the popups. OnCreate joins the shared orders at once,
 * while the choice waits until the shop is available: OnStart either initialises directly or
 * subscribes to the shop's event. A purchase that completes late takes a separate path, through
 * RescuePurchase, which works from the saved bundle and not from the chosen one.
 */
#include "game/offers/bundle/BundleOfferManager.h"

#include "game/economy/purchasing/Shop.h"
#include "game/economy/shop/ShopTab.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/offers/bundle/BundleOfferView.h"
#include "game/offers/common/OfferPurchase.h"

namespace vintral {

void BundleOfferManager::OnCreate() {
    Singleton::OnCreate();
    LatePurchaseRescue.Join("BundleOfferManager.RescuePurchase", *this,
                            [this](const std::string& productId) { return RescuePurchase(productId); });
    // With the bands on, the bundle takes the place of the shop's own.
    ShopCatalogueArrival.Join("BundleOfferManager.RemoveEndGameOffer", *this, [](Shop& shop) {
        // Read afresh, because the member copy is filled only in Initialize, which may not have
        // run when the catalogue arrives.
        const BundleOfferRemoteConfig remote = RemoteManager::RecordOrDefault<BundleOfferRemoteConfig>();
        if (!remote.enabled || remote.segmentBands.empty()) return;
        // Entries can be empty, so each is tested before its id is read.
        const auto found = std::ranges::find_if(
            shop.Bundles, [](const auto& bundle) { return bundle && bundle->uniqueId == ShopBundleUniqueId; });
        if (found != shop.Bundles.end()) shop.Bundles.erase(found);
    });
    RescueCards.Join("BundleOfferManager", *this, [](const RescueCardPages& pages) -> Ref<RescueCard> {
        return BundleOfferView::Build(pages.bundle, pages.host);
    });
}

void BundleOfferManager::OnStart() {
    const Ref<ShopTab> tab = Scenes::Find<ShopTab>(Inactive::Include);
    if (tab && tab->GetShop()) return Initialize();
    ShopTab::OnShopInitialized.Subscribe(this, [this] {
        // The event may be raised again while this manager lives on; the first choice is then
        // kept.
        if (!IsInitialized) Initialize();
    });
}

void BundleOfferManager::Initialize() {
    _bundleOfferRemoteConfig = RemoteManager::RecordOrDefault<BundleOfferRemoteConfig>();
    _isBundleOfferSystemEnabled = _bundleOfferRemoteConfig.enabled;
    GetActiveProduct();
    // Set before the event is raised, so that listeners find the manager initialised and the
    // product in place.
    IsInitialized = true;
    OnManagerInitialized.Raise();
}

void BundleOfferManager::GetActiveProduct() {
    // With the system enabled, a player without a matching band gets no bundle: the shop is not
    // tried as a fallback.
    if (_isBundleOfferSystemEnabled) {
        _product = _bundleOfferRemoteConfig.GetBundle();
    } else if (ShopProduct fromShop; TryGetFromShop(fromShop)) {
        _product = std::move(fromShop);
        _productRetrievedFromShop = true;
    }
    _isProductFound = _product.has_value();
}

bool BundleOfferManager::TryGetFromShop(ShopProduct& product) {
    Log::Info("[BundleOfferManager] Trying to get product from shop");
    const Ref<ShopTab> tab = Scenes::Find<ShopTab>(Inactive::Include);
    const Shop* shop = tab ? tab->GetShop() : nullptr;
    const ShopProduct* found = shop ? shop->GetProductByUniqueId(ShopBundleUniqueId) : nullptr;
    if (!found) return false;
    // Copied, so the choice does not depend on the tab's shop staying alive. When nothing is
    // found, the caller's product is left untouched.
    product = *found;
    return true;
}

bool BundleOfferManager::IsBundleAvailable() const {
    // Checked on each call, so a one-time bundle drops out once it is marked as bought, although
    // Product still returns it.
    return _isProductFound && _product && !(_product->oneTime && PlayerData::IsOneTimePurchased(_product->uniqueId));
}

void BundleOfferManager::RefillLivesAfterBundlePurchase() const {
    if (const Ref<LifeTimerController> lives = LifeTimerController::Instance()) lives->SetRefill();
}

bool BundleOfferManager::RescuePurchase(const std::string& productId) {
    const std::optional<ShopProduct> bundle = PlayerData::BundleOfferToRescue.Load<std::optional<ShopProduct>>(
        "[BundleOfferManager] The purchase to rescue could not be read: ", std::nullopt);
    // False means that the purchase is not this manager's; the saved bundle is kept for a later
    // call.
    if (!bundle || bundle->productId != productId) return false;
    bundle->Use("bundle_offer_rescue");
    // A one-time bundle that the store finished late is as bought as one that it finished at once.
    if (bundle->oneTime) PlayerData::MarkOneTimePurchased(bundle->uniqueId);
    // The saved bundle is dropped only after its goods have been granted.
    PlayerData::BundleOfferToRescue.Set("");
    if (PlayerData::RefillLivesOnRescue.Get()) {
        RefillLivesAfterBundlePurchase();
        // The flag is used up here, so that one rescue does not refill lives again for the next.
        PlayerData::RefillLivesOnRescue.Set(false);
    }
    OfferPurchase::ShowRescuedGoods(bundle->goods);
    return true;
}

// A goods list with a bad item keeps the others, as the purchase is granted all the same.
Reading PlayerData::Reads::BundleOfferToRescue(std::string_view text, std::string* rewritten) {
    return ReadingOf<std::optional<ShopProduct>, JsonMode::Tolerant>(text, rewritten);
}

}  // namespace vintral
