#pragma once

namespace vintral {

/// For a player who is short of coins: opens the shop at its coin packs. It closes itself after a purchase.
void OpenShopAtCoins();

}  // namespace vintral
