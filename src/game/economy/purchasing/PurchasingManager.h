#pragma once

#include "game/Game.h"
#include "game/economy/purchasing/Shop.h"

namespace appstore {
class IAppStore;
struct Receipt;
}  // namespace appstore

namespace vintral {

/// Keeps the catalogue, and turns what the app store has sold into goods, exactly once. It outlives scenes.
/// Screens buy through PurchaseFlow.h, which adds the waiting circle and the failure panel.
class PurchasingManager final : public Component {
public:
    static constexpr std::string_view UndefinedPrice = "Undefined";

    /// The store is ready and prices are known.
    static inline Static<bool> Initialized{false};
    static inline Event<> OnManagerInitialized;
    /// A product of the catalogue has been granted, on time or late.
    static inline Event<> OnCatalogueProductUsed;

    /// Made on first use.
    static Ref<PurchasingManager> Instance();

    /// Calls back once, later, unless `owner` has gone by then. A product of the catalogue is granted just after the
    /// callback; any other is for the callback to grant.
    void BuyProduct(const std::string& productId, const std::string& source, Owner owner,
                    std::function<void(bool)> callback);

    std::string GetProductPriceString(std::string_view productId) const;
    std::string GetProductPriceString(const ShopProduct& product) const {
        return GetProductPriceString(product.productId);
    }

    /// Unset when the configuration's catalogue was not accepted.
    std::optional<Shop> defaultShop;
    /// Granted while nobody was waiting. The next landing on the main menu shows them and empties the list.
    std::vector<ShopGood> RescueGoodsToShow;

private:
    struct PurchaseInProgress {
        std::string productId;
        Owner owner;
        std::function<void(bool)> OnProcess;
    };

    void OnStart() override { Initialize(); }
    void Initialize();
    void InitializeShopJson();
    void OnStoreReady();
    void OnStorePurchased(const appstore::Receipt& receipt);
    /// Whether a feature, the catalogue or the purchase flow waiting for it has granted the product.
    bool UseProduct(const std::string& productId);
    void UseCatalogueProduct(const ShopProduct& product, bool isLate);
    void ReportRevenue(const appstore::Receipt& receipt) const;
    /// Ends the purchase in progress if it is for that product, and says whether anybody heard.
    bool Answer(const std::string& productId, bool isSuccess);
    const ShopProduct* FindProduct(std::string_view productId) const;

    Ref<appstore::IAppStore> _store;
    std::optional<PurchaseInProgress> m_PurchaseInProgress;
};

}  // namespace vintral
