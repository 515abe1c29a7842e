#pragma once

#include "game/collection/draw/CollectionPoolManager.h"

namespace vintral::CollectionSystem::CollectionStarSpender {

struct Payment {
    int stars = 0;
    /// From a card's id to the copies that go.
    std::map<std::string, int> removals;
};

/// The spare copies whose stars come closest to `target` without going over it. A card's first copy is never chosen.
Payment SelectCopiesToSpend(const std::vector<CardCountEntry>& ownedCards, const StarLookup& cardStarLookup,
                            int target);

}  // namespace vintral::CollectionSystem::CollectionStarSpender
