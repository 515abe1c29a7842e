#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/Singleton.h"

namespace engine::ui {
class ScrollView;
class StackLayout;
}  // namespace engine::ui

namespace vintral {

class CurtainParent;
class ShopBundleItem;
class ShopTab;
enum class ShopLook;

/// The shop: a page of the main menu, or a screen over a level. BottomMenu::ShopPressed is the usual way in.
class ShopManager final : public Singleton<ShopManager> {
public:
    static Ref<ShopManager> Build(Node& parent, ShopLook look);

    /// Scrolled to 1 at the top, 0 at the bottom.
    void OpenShop(float targetScrollRect);
    void CloseShop();
    void ExitPressed();
    /// From now on it opens over the level and its popups.
    void SetParentForInGame();

    /// Hide, and bring back, what a player who owns no-ads has no use for.
    void DisableNoAdsBundles() { ApplyNoAdsCards(true); }
    void EnabledNoAds() { ApplyNoAdsCards(false); }
    /// Decides anew whether a season pass is on offer.
    void BattlePassRemoteControl();

    int ShopVersion() const { return shopVersion; }
    bool GetShopIsOpen() const { return _isShopOpen; }
    bool GetAutoCloseOnPurchase() const { return _autoCloseOnPurchase; }
    void SetAutoCloseOnPurchase(bool autoClose) { _autoCloseOnPurchase = autoClose; }
    /// Runs after the shop has closed itself for a purchase; any other closing forgets it.
    const Action& GetOnAutoCloseAction() const { return _onAutoCloseAction; }
    void SetOnAutoCloseAction(Action action) { _onAutoCloseAction = std::move(action); }
    bool GetIsActiveInBattlePassShop() const { return _isActiveInBattlePassShop; }
    void SetIsActiveInBattlePassShop(bool isActive) { _isActiveInBattlePassShop = isActive; }
    bool GetBpIsPremiumPurchased() const { return _bpIsPremiumPurchased; }
    /// The premium product of the pass that the shop's pass cards are about, or none.
    const std::string& GetActiveBattlePass() const { return _activeBattlePass; }
    void SetBpIsPremiumPurchased(bool isPurchased) { _bpIsPremiumPurchased = isPurchased; }

private:
    void BuildCards(Node& content, ShopLook look);
    void OnStart() override;
    void NoAdsControl();
    void ApplyNoAdsCards(bool isOwned);
    void ArrangeVerticalLayout();
    void BattlePassShopControl();
    void BattlePassContentControl();

    Ref<Node> panel;
    Ref<CurtainParent> curtainParent;
    Ref<ui::ScrollView> scrollRect;
    Ref<ui::StackLayout> contentVerticalLayout;
    Ref<ShopTab> shopTab;
    std::vector<Ref<ShopBundleItem>> noAdsObjects;
    std::vector<Ref<Node>> battlePassObjects;
    int shopVersion = 0;

    bool _isShopOpen = false;
    bool _autoCloseOnPurchase = false;
    Action _onAutoCloseAction;
    bool _isActiveInBattlePassShop = false;
    bool _bpIsPremiumPurchased = false;
    std::string _activeBattlePass;
    /// The premium products of "shop_config", read once.
    std::optional<std::vector<std::string>> _battlePassProductIds;
};

}  // namespace vintral
