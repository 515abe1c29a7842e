#pragma once

#include "game/Game.h"

namespace vintral {

class BattlePassBundleItem;
struct Shop;
class ShopBundleItem;
class ShopPackItem;
class ShopProductCard;
class ShopSeparator;

/// Binds the catalogue to the shop's cards once prices are known, and closes a shop that was opened for one purchase.
class ShopTab final : public Component {
public:
    static inline Event<> OnShopInitialized;

    /// Null before the binding, and when there is no catalogue.
    const Shop* GetShop() const { return _shop; }
    void RefreshBattlePassItems();
    void RefreshAllSeparators();
    /// Hides the cards that have nothing to sell.
    void DisabledControl();

    std::vector<Ref<ShopBundleItem>> bundleItems;
    std::vector<Ref<ShopPackItem>> packItems;
    std::vector<Ref<BattlePassBundleItem>> battlePassItems;
    Ref<ShopBundleItem> noAdsPack;
    std::vector<Ref<ShopSeparator>> separators;
    bool initialized = false;

private:
    void OnStart() override;
    void InitShop();
    void BindCards(const Shop& shop);
    std::vector<Ref<ShopProductCard>> ProductCards() const;
    void OnProductPurchased();
    Routine AutoCloseNextFrame();

    const Shop* _shop = nullptr;
};

}  // namespace vintral
