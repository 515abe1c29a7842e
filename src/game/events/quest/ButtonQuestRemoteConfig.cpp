#include "game/events/quest/ButtonQuestRemoteConfig.h"

#include <algorithm>

namespace vintral {

void ButtonQuestRemoteConfig::Clamp() {
    unlockLevel = std::max(unlockLevel, 1);
    maxAllowedRemainingDays = std::clamp(maxAllowedRemainingDays, 1, 30);
    if (!multipliers || multipliers->size() != DefaultMultipliers.size()) {
        multipliers = std::vector<int>(DefaultMultipliers.begin(), DefaultMultipliers.end());
    }
    WeeklyOccurrence::ClampList(occurrences);
    for (int index = 0; index < static_cast<int>(cards.size()); ++index) {
        // A card that the operator left out still holds its place in the chain, with nothing to win.
        if (!cards[index]) cards[index] = Card{};
        Card& card = *cards[index];
        card.id = index;
        card.targetTokenCount = std::max(card.targetTokenCount, 1);
        card.rewardGoodType = std::max(card.rewardGoodType, 0);
        card.rewardAmount = std::max(card.rewardAmount, 0);
        card.chestId = std::max(card.chestId, 0);
    }
}

}  // namespace vintral
