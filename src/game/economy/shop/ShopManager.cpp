/*
 * Opens and closes the shop and decides which of its cards are on show. The no-ads cards follow
 * the player's inventory, and the pass card follows the product list in the shop's config together
 * with the answers of the passes themselves. Both are worked out at the start and again when a
 * purchase or pass notice arrives. A change in the cards is followed by a refresh of the
 * separators, whose headings watch them. Several steps depend on whether the shop is a page of the
 * main menu or lies over a level.
 */
#include "game/economy/shop/ShopManager.h"

#include "game/board/grid/TouchManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/economy/purchasing/Shop.h"
#include "game/economy/shop/CurtainParent.h"
#include "game/economy/shop/ShopTab.h"
#include "game/economy/shop/cards/BattlePassCardPlaces.h"
#include "game/economy/shop/cards/ShopBundleItem.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/helpers/DeviceInfoHelper.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Layers.h"
#include "game/menus/UserInterface.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/menus/targets/TargetRegistryManager.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr float TabletTopInset = 250;
constexpr float PhoneTopInset = 100;
/// Clear of the tab bar.
constexpr float MenuBottomInset = 430;
constexpr float LevelBottomInset = 40;

}  // namespace

void ShopManager::OnStart() {
    PassNotices.Join("ShopManager", *this, [this](PassNotice notice) {
        // PassEnded changes nothing here. Other notices lead to a new decision, and
        // PassExpiredRuntime also brings up the offer, once the cards are up to date.
        if (notice == PassNotice::PassEnded) return;
        BattlePassRemoteControl();
        if (notice != PassNotice::PassExpiredRuntime) return;
        if (const auto popups = PopUpManager::Instance()) popups->ExpiredBattlePassOffer();
    });
    PurchasingManager::OnCatalogueProductUsed.Subscribe(this, &ShopManager::NoAdsControl);
    // The subscription covers later purchases; this call covers no-ads already owned at the start.
    NoAdsControl();
    BattlePassRemoteControl();
}

void ShopManager::OpenShop(float targetScrollRect) {
    _isShopOpen = true;
    const bool isOverLevel = !UserInterface::IsOnMainMenu();
    if (const auto touch = TouchManager::Instance(); touch && isOverLevel) touch->SetShouldUpdateWork(false);
    ShopOpening.Run();

    curtainParent->CloseOrOpenExitButton(isOverLevel);
    panel->SetActive(true);
    // The order matters from here on: the cards are shown or hidden, then the headings, and then
    // the layout is rebuilt from what is left. The scroll position is a fraction of that final
    // height, so it comes after. The curtains open last, because the reveal skips cards that are
    // inactive.
    BattlePassContentControl();
    shopTab->RefreshAllSeparators();
    ArrangeVerticalLayout();
    scrollRect->StopMovement();
    scrollRect->SetPosition(targetScrollRect);
    curtainParent->Open();
}

void ShopManager::ArrangeVerticalLayout() {
    ui::Insets& padding = contentVerticalLayout->padding;
    // The larger inset needs both a tablet and shop version 1; a tablet with version 0 gets 100.
    padding.top = shopVersion == 1 && DeviceInfoHelper::IsTablet() ? TabletTopInset : PhoneTopInset;
    padding.bottom = UserInterface::IsOnMainMenu() ? MenuBottomInset : LevelBottomInset;
    ui::RebuildLayout(contentVerticalLayout);
}

void ShopManager::CloseShop() {
    // GetOnAutoCloseAction returns a reference to this member, so a caller that means to run the
    // action after closing must copy it first.
    _onAutoCloseAction = {};
    _isShopOpen = false;
    _autoCloseOnPurchase = false;
    if (const auto popups = PopUpManager::Instance()) popups->ReleaseBoardInput();
    ShopClosing.Run();
    curtainParent->Close();
    panel->SetActive(false);
}

void ShopManager::ExitPressed() {
    // On the main menu the shop is a page, so leaving it is a change of tab. The steps below are
    // for the shop over a level.
    if (UserInterface::IsOnMainMenu()) return BottomMenu::Instance()->HomePressed();
    HapticManager::Instance()->PlaySoft();
    if (const auto targets = TargetRegistryManager::Instance()) targets->PopEnvironment();
    CloseShop();
}

void ShopManager::SetParentForInGame() {
    node.SetParent(kit::LayerRoot(kit::Layer::OverPopups), false);
    kit::LiftTo(kit::Layer::OverPopups, node);
}

void ShopManager::NoAdsControl() {
    if (Inventory::NoAds.Value() == 1) DisableNoAdsBundles();
}

void ShopManager::ApplyNoAdsCards(bool isOwned) {
    for (const Ref<ShopBundleItem>& card : noAdsObjects) {
        if (!card->ContainsNoAdsGood()) continue;
        // A one-time card already bought stays hidden whoever owns what. Otherwise a card is
        // hidden just when no-ads is owned and the card asks for it; one that does not ask stays
        // and loses its badge.
        card->node.SetActive(!card->IsOneTimeAlreadyPurchased() && !(isOwned && card->DisableWhenNoAdsActivated()));
        card->SetNoAdsBadgeVisible(!isOwned);
    }
    shopTab->RefreshAllSeparators();
}

void ShopManager::BattlePassRemoteControl() {
    // This settles the flags that the next two calls show; the separators come last because they
    // depend on which cards are active.
    BattlePassShopControl();
    BattlePassContentControl();
    shopTab->RefreshBattlePassItems();
    shopTab->RefreshAllSeparators();
}

void ShopManager::BattlePassShopControl() {
    _isActiveInBattlePassShop = false;
    _bpIsPremiumPurchased = false;
    // An empty optional means not read yet. A config that fails to parse is stored as an empty
    // list, so it is not parsed again on the next notice.
    if (!_battlePassProductIds) {
        const std::optional<Shop> shop = TryFromJson<Shop>(RemoteManager::GetShopConfig());
        _battlePassProductIds = shop ? shop->BattlePassProductIds : std::vector<std::string>{};
    }
    // The first active pass of the list whose premium is still to be bought; one already bought is kept meanwhile.
    for (const std::string& product : *_battlePassProductIds) {
        const std::vector<PassPremium> states = ShopPassPremium.Collect(product);
        // If several answer for one product, the first answer counts; no answer is the same as
        // None.
        const PassPremium state = states.empty() ? PassPremium::None : states.front();
        if (state == PassPremium::None) continue;
        _activeBattlePass = product;
        _bpIsPremiumPurchased = state == PassPremium::Bought;
        // With Bought, None and OnSale in that order, the third product is chosen and the
        // purchased flag falls back to false. With two Bought and none on sale, the later one
        // stays recorded, but the card is not shown.
        if (state == PassPremium::OnSale) {
            _isActiveInBattlePassShop = true;
            return;
        }
    }
}

void ShopManager::BattlePassContentControl() {
    for (const Ref<Node>& part : battlePassObjects) part->SetActive(_isActiveInBattlePassShop);
}

}  // namespace vintral
