#pragma once

#include "game/economy/shop/cards/ShopProductCard.h"

namespace vintral {

/// The card of a bundle, or of no-ads alone. A bundle's goods are coins first, unlimited lives second and a booster
/// last, whose amount stands for all three.
class ShopBundleItem final : public ShopProductCard {
public:
    struct Design {
        std::string uniqueId;
        std::string title;
        std::string art;
        Color color;
    };

    static Ref<ShopBundleItem> Build(Node& parent, ShopLook look, const Design& design);
    static Ref<ShopBundleItem> BuildNoAds(Node& parent);

    void Init(const ShopProduct& bundle);
    void InitNoAds(const ShopProduct& noAds);
    void BuyProduct() override;

    bool ContainsNoAdsGood() const;
    bool IsOneTimeAlreadyPurchased() const;
    bool DisableWhenNoAdsActivated() const { return disableWhenNoAdsActivated; }
    void SetNoAdsBadgeVisible(bool visible);
    /// -1 when the bundle has no unlimited lives.
    static int GetHrHours(const ShopProduct& bundle);

    std::string BundleUniqueId;
    /// It is the special offer of the out-of-space popup.
    bool isIngameBundle = false;
    bool disableWhenNoAdsActivated = true;

private:
    static constexpr float MediumContainerWidth = 430;
    static constexpr float BigContainerWidth = 630;

    void BuildGoods(NodeArg tray, const std::string& art);
    void OnPurchased() override;
    void ApplyNoAdsControl(const ShopProduct& shown);
    void ShowGoods(const ShopProduct& bundle);
    void UpdateHrUiByShopVersion(const ShopProduct& bundle);
    /// The bound product, or else the catalogue's.
    const ShopProduct* KnownProduct() const;

    Ref<ui::Text> bundleTitle;
    Ref<ui::Text> coinCountTxt;
    std::vector<Ref<ui::Text>> boostersCountTexts;
    Ref<ui::Text> hrText;
    Ref<Node> hrContainer;
    Ref<ui::RectTransform> boostersContainerImage;
    Ref<ui::StackLayout> boostersContainerLayout;
    Ref<Node> ribbonObject;
    Ref<Node> noAdsBadge;
};

}  // namespace vintral
