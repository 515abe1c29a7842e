/*
 * Picks the shop's look once, on creation: boutique for configured version 1, classic for any
 * other number or with no RemoteManager.
 */
#include "game/economy/shop/ShopPrefabSelector.h"

#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/cards/ShopProductCard.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {

void ShopPrefabSelector::OnCreate() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    ShopManager::Build(*parentForSpawn,
                       remote && remote->shopPrefabVersion == 1 ? ShopLook::Boutique : ShopLook::Classic);
}

}  // namespace vintral
