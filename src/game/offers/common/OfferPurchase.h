#pragma once

#include <functional>
#include <string>

#include "game/Game.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/save/Saved.h"

/// How an offer's popup buys, and how a purchase that the store finishes late is finished by the offer.
namespace vintral::OfferPurchase {

/// Writes what is bought under `rescueKey` before the store's sheet opens, so that a purchase which completes after
/// the popup has gone is still granted; the key is cleared when the store answers. The failure panel and its event
/// come with a failure.
void Buy(const std::string& productId, const std::string& rescueJson, const SavedText& rescueKey, Owner owner,
         std::function<void()> onSuccess);

/// Goods granted late are shown at the next landing on the home screen, with the shop's.
void ShowRescuedGoods(const std::vector<ShopGood>& goods);

}  // namespace vintral::OfferPurchase
