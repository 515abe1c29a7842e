/*
 * Brings pack definitions, their new-card rules and pack gains into their valid ranges. Pack ids
 * are not checked here.
 */
#include "game/collection/records/PackDefinition.h"

#include "game/Game.h"
#include "game/collection/records/SeasonDefinition.h"

namespace vintral::CollectionSystem {

void NewCardRule::Clamp() {
    guaranteedCount = std::max(guaranteedCount, 1);
    for (NewCardStep& step : steps) {
        step.consecutiveOpeningsWithoutNew = std::max(step.consecutiveOpeningsWithoutNew, 0);
        step.chancePercent = std::clamp(step.chancePercent, 0, 100);
    }
    // Steps end up ordered by rising number of openings, whatever order the config lists them in.
    SortBy(steps, [](const NewCardStep& step) { return step.consecutiveOpeningsWithoutNew; });
}

void PackDefinition::Clamp() {
    // Must come before the star guarantee, which uses it as upper bound. A pack of 0 cards becomes
    // 1, and a guarantee of 3 cards then shrinks to 1.
    cardCount = std::max(cardCount, 1);
    coinEquivalent = std::max(coinEquivalent, 0);
    if (starGuarantee) {
        starGuarantee->cardCount = std::clamp(starGuarantee->cardCount, 1, cardCount);
        starGuarantee->minStars = std::clamp(starGuarantee->minStars, 1, MaxCardStars);
    }
    if (newCardRule) newCardRule->Clamp();
}

void LevelPackGainDefinition::Clamp() {
    difficultyId = std::max(difficultyId, 0);
    count = std::max(count, 0);
}

void PackGain::Clamp() {
    count = std::max(count, 0);
}

}  // namespace vintral::CollectionSystem
