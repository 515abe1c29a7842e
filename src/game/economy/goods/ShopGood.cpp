/*
 * Grants a good by the first route that fits: a currency of the inventory, then a card pack, then
 * the good's coins if the fallback is on. Lists and prize lines both end in ApplyGood, so the
 * routes are chosen in one place.
 */
#include "game/economy/goods/ShopGood.h"

#include "game/collection/CollectionPackDeliveryManager.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {

void ApplyGood(const ShopGood& good, const std::string& source) {
    if (ICurrency* currency = Inventory::Of(good.goodType)) {
        // No-ads adds 1 whatever the line says, so a line with amount 0 still grants it.
        currency->Add(good.goodType == GoodType::NoAds ? 1 : good.amount, source, true);
    } else if (GoodTypePackMapping::IsPackGoodType(good.goodType)) {
        CollectionSystem::CollectionPackDeliveryManager::Grant(GoodTypePackMapping::ToPackId(good.goodType),
                                                               good.amount, good.coinEquivalent, source);
    } else if (IsCoinFallbackEnabled() && good.coinEquivalent >= 1) {
        Inventory::Coin.Add(good.coinEquivalent, source + "_fallback", true);
    }
}

void ApplyGoods(const std::vector<ShopGood>& goods, const std::string& source) {
    for (const ShopGood& good : Snapshot(goods)) ApplyGood(good, source);
}

void ApplyPrizeGood(const ShopGood& good, const std::string& source) {
    // A card pack with amount 0 and coinEquivalent 50 stops here and pays nothing.
    if (good.amount < 1 && good.goodType != GoodType::NoAds) return;
    ApplyGood(good, source);
}

bool IsCoinFallbackEnabled() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    // Without a RemoteManager the fallback counts as off.
    return remote && remote->coinEquivalentFallbackEnabled;
}

}  // namespace vintral
