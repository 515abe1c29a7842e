#include "game/economy/shop/CoinShop.h"

#include "game/economy/currencies/Inventory.h"
#include "game/menus/UserInterface.h"
#include "game/menus/tabs/BottomMenu.h"

namespace vintral {
namespace {

/// The list is shorter once adverts have been removed.
float CoinPacksScroll() {
    if (Inventory::NoAds.Value() == 0) return 0.1f;
    return UserInterface::IsOnMainMenu() ? 0.06f : 0.2f;
}

}  // namespace

void OpenShopAtCoins() {
    BottomMenu::Instance()->ShopPressed(CoinPacksScroll(), "auto_landing");
}

}  // namespace vintral
