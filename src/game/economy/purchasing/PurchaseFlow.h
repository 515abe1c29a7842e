#pragma once

#include "game/Game.h"
#include "game/economy/goods/ShopGood.h"

/// A purchase as every screen shows it.
namespace vintral::PurchaseFlow {

/// Buys behind the waiting circle. A failure opens the result panel and is reported before `onFailure` runs;
/// `onSuccess` runs just before a catalogue product is granted.
void Buy(const std::string& productId, const std::string& source, Owner owner, Action onSuccess, Action onFailure = {});

/// The "Purchase Successful!" reward screen.
void ShowGoods(const std::vector<ShopGood>& goods, Action onComplete = {});

}  // namespace vintral::PurchaseFlow
