#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/pass/model/RewardType.h"

namespace vintral {

/// One reward of a tier, as "battle_pass_data" gives it. The passes built from one configuration share these records,
/// so a repair made to one (a coin fallback, a claim id) is seen by every cycle.
struct RewardData {
    std::string rewardId;
    RewardType rewardType = RewardType::Coin;
    std::string iconId;
    int quantity = 0;
    std::string quantityFormat = "{0}";
    int coinEquivalent = 0;
    bool isCoinFallback = false;
    bool isChest = false;
    std::optional<std::vector<RewardData>> chestContents;
    JSON_MEMBERS(rewardId, rewardType, iconId, quantity, quantityFormat, coinEquivalent, isCoinFallback, isChest,
                 chestContents)

    /// The quantity in its format; empty without one. A format from the configuration cannot break the text.
    std::string QuantityText() const;
    /// The picture of `iconId` in the reward icon catalogue, or its fallback.
    std::string Icon() const;
    /// A deep copy: the chest's contents are copied too.
    RewardData Clone() const { return *this; }
    /// The chest's contents, or nothing.
    const std::vector<RewardData>& Contents() const;
};

}  // namespace vintral
