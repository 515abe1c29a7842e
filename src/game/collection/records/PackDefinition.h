#pragma once

#include <optional>

#include "engine/json/Record.h"

namespace vintral::CollectionSystem {

/// The longer a pack kind has brought nothing new, the likelier its next opening is to promise new cards.
struct NewCardRule {
    struct NewCardStep {
        int consecutiveOpeningsWithoutNew = 0;
        int chancePercent = 0;

        JSON_MEMBERS(consecutiveOpeningsWithoutNew, chancePercent)
    };

    int guaranteedCount = 1;
    std::vector<NewCardStep> steps;

    JSON_MEMBERS(guaranteedCount, steps)
    void Clamp();
};

/// A kind of card pack.
struct PackDefinition {
    /// `cardCount` of the pack's cards have at least `minStars`.
    struct StarGuarantee {
        int cardCount = 0;
        int minStars = 0;

        JSON_MEMBERS(cardCount, minStars)
    };

    std::string packId;
    int cardCount = 0;
    /// Paid for each pack that cannot be given.
    int coinEquivalent = 0;
    std::optional<StarGuarantee> starGuarantee;
    std::optional<NewCardRule> newCardRule;

    JSON_MEMBERS(packId, cardCount, coinEquivalent, starGuarantee, newCardRule)
    void Clamp();
};

/// The packs won with a level of one difficulty.
struct LevelPackGainDefinition {
    int difficultyId = 0;
    std::string packId;
    int count = 0;
    bool isFirstTryRequired = false;

    JSON_MEMBERS(difficultyId, packId, count, isFirstTryRequired)
    void Clamp();
};

struct PackGain {
    std::string packId;
    int count = 0;

    JSON_MEMBERS(packId, count)
    void Clamp();
};

}  // namespace vintral::CollectionSystem
