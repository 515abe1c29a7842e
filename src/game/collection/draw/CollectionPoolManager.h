#pragma once

#include <map>
#include <set>

#include "game/collection/records/CollectionPlayerData.h"
#include "game/collection/records/SeasonDefinition.h"

namespace vintral::CollectionSystem {

/// A bag of card copies. A drawn copy does not go back, so every card comes up in the end.
using CardPool = std::vector<CardCountEntry>;
using CardIds = std::set<std::string>;
/// From a card's id to its stars.
using StarLookup = std::map<std::string, int>;

/// 0 for an unknown card.
int StarsOf(const StarLookup& lookup, const std::string& cardId);

namespace CollectionPoolManager {

CardPool BuildPool(const std::vector<CardDefinition>& cards, int round);
CardPool BuildStarFilteredPool(const CardPool& mainPool, const StarLookup& cardStarLookup, int minStars);
/// One copy of each unowned card of at least `minStars`. While that makes fewer than `requiredWeight`, the unowned
/// cards of one star less are added.
CardPool BuildNewFirstPool(const CardPool& mainPool, const CardIds& ownedCardIds, const StarLookup& cardStarLookup,
                           int minStars, int requiredWeight);

}  // namespace CollectionPoolManager
}  // namespace vintral::CollectionSystem
