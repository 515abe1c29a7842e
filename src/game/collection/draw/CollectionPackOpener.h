#pragma once

#include "game/collection/draw/CollectionPoolManager.h"
#include "game/collection/records/PackDefinition.h"

/// Draws the cards of a pack, with the game's shared generator.
namespace vintral::CollectionSystem::CollectionPackOpener {

/// The drawn ids in order; their copies have left `mainPool`. A pool that runs dry gives a short pack.
std::vector<std::string> OpenPack(const PackDefinition& pack, CardPool& mainPool, const CardIds& ownedCardIds,
                                  const StarLookup& cardStarLookup, int consecutiveOpeningsWithoutNew);

/// The highest step that the misses have reached, or null.
const NewCardRule::NewCardStep* ResolveApplicableStep(const NewCardRule& rule, int consecutiveMisses);
/// Takes a copy at random. It is one of `avoidIfPossible` only when there is nothing else.
std::optional<std::string> DrawOne(CardPool& pool, const std::vector<std::string>& avoidIfPossible);
void DeductOneFromPool(CardPool& pool, const std::string& cardId);

}  // namespace vintral::CollectionSystem::CollectionPackOpener
