#pragma once

#include <optional>

#include "game/economy/purchasing/ShopProduct.h"
#include "game/foundation/Singleton.h"
#include "game/offers/bundle/BundleOfferRemoteConfig.h"

namespace vintral {

/// Chooses, once the shop's catalogue is bound, the one bundle that the popups of a stuck player offer on their
/// cards: from the player's segment band, or the shop's "EndGameOffer". It outlives the scenes.
class BundleOfferManager final : public Singleton<BundleOfferManager> {
public:
    static constexpr std::string_view ShopBundleUniqueId = "EndGameOffer";

    static inline Event<> OnManagerInitialized;

    BundleOfferManager() { DontDestroyLoad = true; }

    bool IsInitialized = false;

    /// There is a bundle, and it is not a one-time bundle that was bought.
    bool IsBundleAvailable() const;
    const ShopProduct* Product() const { return _product ? &*_product : nullptr; }
    bool IsProductRetrievedFromShop() const { return _productRetrievedFromShop; }
    void RefillLivesAfterBundlePurchase() const;
    static bool TryGetFromShop(ShopProduct& product);

private:
    void OnCreate() override;
    void OnStart() override;
    void Initialize();
    void GetActiveProduct();
    bool RescuePurchase(const std::string& productId);

    BundleOfferRemoteConfig _bundleOfferRemoteConfig;
    bool _isBundleOfferSystemEnabled = false;
    std::optional<ShopProduct> _product;
    bool _isProductFound = false;
    bool _productRetrievedFromShop = false;
};

}  // namespace vintral
