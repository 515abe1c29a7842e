#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/economy/goods/ShopGood.h"

namespace vintral::RaceGoods {

/// Grants a race's good by the shared rule; a good of no amount grants nothing.
void Grant(const ShopGood& good, const std::string& source);

/// Shows goods already granted on the reward screen, then calls `then`. Without a reward screen, or with nothing to
/// show, `then` runs at once.
void ShowGranted(const std::vector<ShopGood>& goods, const std::string& header, const std::string& tapText,
                 std::function<void()> then);

}  // namespace vintral::RaceGoods
