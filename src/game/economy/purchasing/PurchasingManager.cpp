/*
 * Takes a purchase from the tap to the granted goods. BuyProduct records one purchase in progress
 * and asks the store, whose events come back through OnStorePurchased or the failure handler.
 * Answer ends the record and tells the waiting screen, then UseProduct looks for whoever can grant
 * the product. A receipt that nobody was waiting for takes the same path, marked as late.
 */
#include "game/economy/purchasing/PurchasingManager.h"

#include "engine/core/Fault.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/purchasing/PurchaseSheet.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/order/LevelManager.h"
#include "services/appstore/LocalAppStore.h"
#include "services/publisher/LtvManager.h"
#include "services/publisher/OlvendCore.h"

namespace vintral {
namespace {

constexpr std::string_view NoAdsBundleProductId = "qdx.tamsel.bundle.noads";

}  // namespace

Ref<PurchasingManager> PurchasingManager::Instance() {
    static Ref<PurchasingManager> instance;
    if (instance) return instance;
    instance =
        AssembleOn<PurchasingManager>(Node::Create("PurchasingManager"), [](PurchasingManager& self, Node& root) {
            // The store and its sheet hang on this root, so a change of scene does not take them
            // away in the middle of a purchase.
            root.KeepAcrossScenes();
            auto& store = root.Add<appstore::LocalAppStore>();
            PurchaseSheet::Build(root, store);
            self._store = store;
        });
    return instance;
}

void PurchasingManager::Initialize() {
    if (IsLevelTestMode()) return;
    Log::Info("Started initializing Purchasing Manager");
    // The catalogue comes first, then the handlers, then the store, so a receipt handed over
    // during startup finds both its product and its listener.
    InitializeShopJson();
    _store->OnReady.Subscribe(this, &PurchasingManager::OnStoreReady);
    _store->OnPurchased.Subscribe(this, &PurchasingManager::OnStorePurchased);
    _store->OnFailed.Subscribe(this, [this](const std::string& productId) { Answer(productId, false); });
    _store->Initialize();
}

void PurchasingManager::InitializeShopJson() {
    const std::string json = RemoteManager::GetShopConfig();
    if (json.empty()) return Log::Info("Remote shop json is empty");

    // Text that cannot be parsed becomes an empty shop, whose 0 bundles fail the next test. Each
    // refusal returns before defaultShop is touched.
    Shop shop = TryFromJson<Shop>(json).value_or(Shop{});
    if (shop.Bundles.size() < 2) return Log::Warning("Bundles are null or do not have enough elements");
    if (!shop.Bundles[1] || shop.Bundles[1]->goods.empty()) {
        return Log::Warning("Second bundle is empty or goods are missing");
    }
    // Has to run before the move on the next line, which takes the contents out of `shop`.
    ShopCatalogueArrival.Run(shop);
    defaultShop = std::move(shop);
    Log::Info("Shop json initialized correctly");
}

void PurchasingManager::OnStoreReady() {
    // Set before the notices, so that a listener which buys at once is not refused by BuyProduct.
    Initialized = true;
    StoreReadyNotices.Run();
    OnManagerInitialized.Raise();
}

// Asks the store, not the catalogue, so a product missing from the shop can still have a price.
std::string PurchasingManager::GetProductPriceString(std::string_view productId) const {
    const appstore::Product* product = _store->Find(productId);
    return product ? product->priceText : std::string(UndefinedPrice);
}

void PurchasingManager::BuyProduct(const std::string& productId, const std::string& source, Owner owner,
                                   std::function<void(bool)> callback) {
    // One purchase at a time: a second is refused and leaves the first one's record alone. The
    // refusal is put off by a delayed call, so the callback does not run inside BuyProduct.
    if (!*Initialized || m_PurchaseInProgress) {
        tween::DelayedCall(owner, 0, [callback] { callback(false); }).Unscaled();
        return;
    }
    // WaitingCircle::Close takes this flag down again.
    if (const auto level = LevelManager::Instance()) level->isPurchasing = true;
    // Recorded before the store is asked, so that even an immediate reply finds it.
    m_PurchaseInProgress = {productId, owner, std::move(callback)};
    AnalyticsManager::IAPItemTapped(productId, source);
    _store->Purchase(productId);
}

bool PurchasingManager::Answer(const std::string& productId, bool isSuccess) {
    // While product A is in progress, a receipt for B gets false here, goes on as late, and leaves
    // A waiting.
    if (!m_PurchaseInProgress || m_PurchaseInProgress->productId != productId) return false;
    // Taken out before the callback runs, so the callback may start another purchase.
    const PurchaseInProgress purchase = *std::exchange(m_PurchaseInProgress, std::nullopt);
    // The purchase has ended even though its screen is gone; a paid one then counts as late.
    if (!purchase.owner.IsAlive()) return false;
    // A fault in a screen must not cost the player what they have paid for.
    Guarded([&] { purchase.OnProcess(isSuccess); });
    return true;
}

void PurchasingManager::OnStorePurchased(const appstore::Receipt& receipt) {
    // A receipt is finished only in the step that grants its goods; one that nothing here can grant stays open, and
    // the store hands it over again in a later run, when the catalogue may have loaded.
    if (!UseProduct(receipt.productId)) {
        Log::Error("[PurchasingManager] Nothing could grant {}; its receipt {} stays open for a later run.",
                   receipt.productId, receipt.transactionId);
        return;
    }
    _store->Finish(receipt);
    ReportRevenue(receipt);
}

bool PurchasingManager::UseProduct(const std::string& productId) {
    const bool isLate = !Answer(productId, true);
    // Late products are offered to the rescue handlers before the catalogue, and one handled there
    // is not granted a second time below.
    if (isLate && LatePurchaseRescue.RunUntilHandled(productId)) return true;
    if (const ShopProduct* product = FindProduct(productId)) {
        // The waiting screen has already been answered by now, so its callback runs before the
        // goods arrive.
        UseCatalogueProduct(*product, isLate);
        return true;
    }
    Log::Warning("[PurchasingManager] Shop product not found for product id: {}", productId);
    // A purchase flow that was waiting grants what the catalogue does not know.
    return !isLate;
}

void PurchasingManager::UseCatalogueProduct(const ShopProduct& product, bool isLate) {
    // No-ads is sold in two ways, in a bundle and on its own. The product was found in
    // defaultShop, so defaultShop is set here.
    const bool isNoAds = product.productId == NoAdsBundleProductId ||
                         (defaultShop->NoAds && product.productId == defaultShop->NoAds->productId);
    // With no-ads already owned nothing more is granted, but UseProduct still returns true and the
    // receipt is finished.
    if (isNoAds && Inventory::NoAds.Value() == 1) return;

    product.Use("shop");
    if (product.oneTime) PlayerData::MarkOneTimePurchased(product.uniqueId);
    // Goods that came on time are left out, as the screen that bought them was told.
    if (isLate) RescueGoodsToShow.insert(RescueGoodsToShow.end(), product.goods.begin(), product.goods.end());
    OnCatalogueProductUsed.Raise();
}

void PurchasingManager::ReportRevenue(const appstore::Receipt& receipt) const {
    const appstore::Product* sold = _store->Find(receipt.productId);
    if (!sold) return;
    // A product unknown to the catalogue, or one without a token, skips this event but still
    // counts as revenue below.
    if (const ShopProduct* product = FindProduct(sold->id); product && !product->adjustToken.empty()) {
        AnalyticsManager::AdjustEvent(product->adjustToken, {sold->id, receipt.transactionId, sold->usdValue, "USD"});
    }
    // The gain is measured around the adapters: a total of 10.00 before and 14.99 after reports a
    // rise of about 4.99. If no adapter moves the total, no notice goes out.
    const float revenueBefore = OlvendSDK::LtvManager::GetInstance().IapLifetimeRevenue;
    if (const auto core = OlvendSDK::OlvendCore::Instance()) {
        for (const auto& adapter : core->Adapters()) adapter->LogIapLtv(static_cast<float>(sold->usdValue));
    }
    const double rise = OlvendSDK::LtvManager::GetInstance().IapLifetimeRevenue - revenueBefore;
    if (rise > 0) PurchaseNotices.Run(rise);
}

// The pointer leads into defaultShop and is good only until that is replaced.
const ShopProduct* PurchasingManager::FindProduct(std::string_view productId) const {
    return defaultShop ? defaultShop->GetProductByProductId(productId) : nullptr;
}

}  // namespace vintral
