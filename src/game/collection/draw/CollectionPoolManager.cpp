/*
 * Builds the pools that cards are drawn from: one out of the card weights for a round, and two as
 * selections from an existing pool, which they leave unchanged.
 */
#include "game/collection/draw/CollectionPoolManager.h"

#include "game/Game.h"

namespace vintral::CollectionSystem {

int StarsOf(const StarLookup& lookup, const std::string& cardId) {
    const auto found = lookup.find(cardId);
    return found == lookup.end() ? 0 : found->second;
}

CardPool CollectionPoolManager::BuildPool(const std::vector<CardDefinition>& cards, int round) {
    CardPool pool;
    for (const CardDefinition& card : cards) {
        if (card.weights.empty() || round < 0) continue;
        // Rounds beyond the last weight keep using it: weights of 5 and 3 give 3 copies in round 1
        // and in round 4.
        const int copies = card.weights[std::min(round, Count(card.weights) - 1)];
        if (copies >= 1) pool.push_back({card.id, copies});
    }
    return pool;
}

CardPool CollectionPoolManager::BuildStarFilteredPool(const CardPool& mainPool, const StarLookup& cardStarLookup,
                                                      int minStars) {
    CardPool pool;
    for (const CardCountEntry& entry : mainPool) {
        // The floor of 1 keeps out cards that the lookup does not know, even when `minStars` is 0.
        if (entry.count > 0 && StarsOf(cardStarLookup, entry.cardId) >= std::max(minStars, 1)) pool.push_back(entry);
    }
    return pool;
}

CardPool CollectionPoolManager::BuildNewFirstPool(const CardPool& mainPool, const CardIds& ownedCardIds,
                                                  const StarLookup& cardStarLookup, int minStars, int requiredWeight) {
    CardPool pool;
    const auto addUnowned = [&](int fewestStars, int mostStars) {
        for (const CardCountEntry& entry : mainPool) {
            const int stars = StarsOf(cardStarLookup, entry.cardId);
            if (entry.count < 1 || stars < fewestStars || stars > mostStars) continue;
            if (!ownedCardIds.contains(entry.cardId)) pool.push_back({entry.cardId, 1});
        }
    };
    addUnowned(std::max(minStars, 1), MaxCardStars);
    // A star level is added whole, so the pool can end up larger than required. With `minStars` at
    // 4, one such card and 2 required, all unowned cards of 3 stars join.
    for (int stars = minStars - 1; stars >= 1 && Count(pool) < requiredWeight; --stars) addUnowned(stars, stars);
    return pool;
}

}  // namespace vintral::CollectionSystem
