#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/json/Record.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/time/WeeklySchedule.h"

namespace vintral {

/// What the operator decides about the button quest: its weekly windows, its multiplier ladder and its chain of cards.
/// Read strictly: one member of the wrong type leaves the defaults, which switch the quest off.
struct ButtonQuestRemoteConfig {
    static constexpr auto RemoteKey = "button_quest_remote_config";
    static constexpr bool ClampedOnRead = true;

    using Occurrence = WeeklyOccurrence;

    /// One card of the chain, filled by tokens; its rewards are queued when it fills.
    struct Card {
        int id = 0;
        int targetTokenCount = 1;
        /// A GoodType, kept as its number so that an unknown one can still fall back to coins.
        int rewardGoodType = 0;
        int rewardAmount = 0;
        int coinEquivalent = 0;
        std::vector<std::optional<ShopGood>> extraRewards;
        /// Which chest picture shows the card's rewards when it has extra rewards.
        int chestId = 0;

        JSON_MEMBERS(id, targetTokenCount, rewardGoodType, rewardAmount, coinEquivalent, extraRewards, chestId)
    };

    bool enabled = false;
    int unlockLevel = 200;
    int maxAllowedRemainingDays = 20;
    std::optional<std::vector<int>> multipliers =
        std::vector<int>(DefaultMultipliers.begin(), DefaultMultipliers.end());
    std::vector<std::optional<Occurrence>> occurrences;
    std::vector<std::optional<Card>> cards;

    JSON_MEMBERS(enabled, unlockLevel, maxAllowedRemainingDays, multipliers, occurrences, cards)

    static constexpr std::array<int, 5> DefaultMultipliers{1, 5, 10, 25, 100};

    void Clamp();
};

}  // namespace vintral
