/*
 * Shows the first good's amount as the coin count, or 0 for a pack without goods, then binds the
 * price.
 */
#include "game/economy/shop/cards/ShopPackItem.h"

#include "game/economy/goods/GoodPrefabManagerSO.h"

namespace vintral {

void ShopPackItem::Init(const ShopProduct& pack) {
    const int coinCount = pack.goods.empty() ? 0 : pack.goods.front().amount;
    productAmountText->SetText(GoodPrefabManagerSO::GroupDigits(coinCount));
    Bind(pack);
}

}  // namespace vintral
