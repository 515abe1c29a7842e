/*
 * Draws the cards of a pack from a pool of counted copies, where a card's chance follows from its
 * remaining copies. OpenPack takes one of three paths: new cards first, a star guarantee, or plain
 * draws. The first two draw their promised cards from a temporary pool, deduct them from the main
 * pool and fill the rest of the pack from there. Ids already drawn are passed over while the pool
 * in use has others.
 */
#include "game/collection/draw/CollectionPackOpener.h"

#include "engine/core/Random.h"
#include "game/Game.h"

namespace vintral::CollectionSystem::CollectionPackOpener {
namespace {

using Drawn = std::vector<std::string>;

// The last copy takes its entry with it, after which `entry` and the iterators behind it can no
// longer be used.
void TakeCopy(CardPool& pool, CardPool::iterator entry) {
    if (entry->count > 1) {
        --entry->count;
    } else {
        pool.erase(entry);
    }
}

std::optional<std::string> DrawExcept(CardPool& pool, const Drawn& excluded) {
    const auto copiesOf = [&](const CardCountEntry& entry) {
        return Contains(excluded, entry.cardId) ? 0 : entry.count;
    };
    // Wide, so that a saved count of any size or sign neither overflows the sums nor leads the walk past the end.
    int64_t total = 0;
    for (const CardCountEntry& entry : pool) total += copiesOf(entry);
    if (total < 1) return std::nullopt;

    // Of a pool of more copies than int holds, only the first ones can be drawn.
    int64_t copy = Random::Range(0, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
    auto entry = pool.begin();
    // The walk relies on `copy` being below `total`. With 2 copies of a and 3 of b, a `copy` of 3
    // passes a, becomes 1 and stops at b. Excluded entries weigh 0, so they are stepped over.
    for (; copy >= copiesOf(*entry); ++entry) copy -= copiesOf(*entry);
    std::string cardId = entry->cardId;
    TakeCopy(pool, entry);
    return cardId;
}

/// False when the pool ran dry first.
bool DrawUpTo(int count, CardPool& pool, Drawn& drawn) {
    // `count` is the size to reach, not the number to add: with 2 cards already in `drawn` and a
    // count of 5, three more are drawn.
    while (Count(drawn) < count) {
        std::optional<std::string> cardId = DrawOne(pool, drawn);
        if (!cardId) return false;
        drawn.push_back(std::move(*cardId));
    }
    return true;
}

Drawn OpenNoGuaranteePack(const PackDefinition& pack, CardPool& pool) {
    Drawn drawn;
    if (!DrawUpTo(pack.cardCount, pool, drawn)) {
        Log::Warning("[CollectionPackOpener] Pool exhausted while opening '{}'. Drew {}/{} cards.", pack.packId,
                     Count(drawn), pack.cardCount);
    }
    return drawn;
}

// `tempPool` is taken by value, and drawing from it leaves `mainPool` as it was.
Drawn DrawGuaranteedThenRest(const PackDefinition& pack, CardPool& mainPool, CardPool tempPool, int guaranteedCount) {
    Drawn drawn;
    const int guaranteed = std::min(guaranteedCount, pack.cardCount);
    if (!DrawUpTo(guaranteed, tempPool, drawn)) {
        Log::Warning("[CollectionPackOpener] Temp pool exhausted for '{}' after {}/{} guaranteed draws.", pack.packId,
                     Count(drawn), guaranteed);
    }
    // Must come before the next draws, or a copy that has already been handed out could be drawn
    // again from the main pool.
    for (const std::string& cardId : drawn) DeductOneFromPool(mainPool, cardId);
    if (!DrawUpTo(pack.cardCount, mainPool, drawn)) {
        Log::Warning("[CollectionPackOpener] Main pool exhausted for '{}'. Drew {}/{} cards.", pack.packId,
                     Count(drawn), pack.cardCount);
    }
    return drawn;
}

bool RollNewCardRule(const PackDefinition& pack, int misses) {
    // Without a rule, or before any step is reached, the roll fails without using up a random
    // number.
    const NewCardRule::NewCardStep* step =
        pack.newCardRule ? ResolveApplicableStep(*pack.newCardRule, misses) : nullptr;
    return step && Random::Range(0, 100) < step->chancePercent;
}

}  // namespace

Drawn OpenPack(const PackDefinition& pack, CardPool& mainPool, const CardIds& ownedCardIds,
               const StarLookup& cardStarLookup, int consecutiveOpeningsWithoutNew) {
    using namespace CollectionPoolManager;
    const bool promisesStars = pack.starGuarantee && pack.starGuarantee->cardCount > 0;
    const auto stars = promisesStars ? *pack.starGuarantee : PackDefinition::StarGuarantee();

    if (RollNewCardRule(pack, consecutiveOpeningsWithoutNew)) {
        // One temporary pool has to serve both promises, so the larger count wins: 1 new card and
        // 2 starred cards make 2 draws.
        const int count = std::max(pack.newCardRule->guaranteedCount, stars.cardCount);
        return DrawGuaranteedThenRest(
            pack, mainPool, BuildNewFirstPool(mainPool, ownedCardIds, cardStarLookup, stars.minStars, count), count);
    }
    if (!promisesStars) return OpenNoGuaranteePack(pack, mainPool);
    return DrawGuaranteedThenRest(pack, mainPool, BuildStarFilteredPool(mainPool, cardStarLookup, stars.minStars),
                                  stars.cardCount);
}

const NewCardRule::NewCardStep* ResolveApplicableStep(const NewCardRule& rule, int consecutiveMisses) {
    const NewCardRule::NewCardStep* reached = nullptr;
    for (const NewCardRule::NewCardStep& step : rule.steps) {
        if (step.consecutiveOpeningsWithoutNew > consecutiveMisses) continue;
        // The steps may be listed in any order. With steps at 3, 10 and 5, and 7 misses, the one
        // at 5 is chosen; of equal steps the first stays.
        if (!reached || step.consecutiveOpeningsWithoutNew > reached->consecutiveOpeningsWithoutNew) reached = &step;
    }
    return reached;
}

std::optional<std::string> DrawOne(CardPool& pool, const Drawn& avoidIfPossible) {
    if (std::optional<std::string> cardId = DrawExcept(pool, avoidIfPossible)) return cardId;
    return DrawExcept(pool, {});
}

void DeductOneFromPool(CardPool& pool, const std::string& cardId) {
    const auto entry = std::ranges::find(pool, cardId, &CardCountEntry::cardId);
    if (!cardId.empty() && entry != pool.end()) TakeCopy(pool, entry);
}

}  // namespace vintral::CollectionSystem::CollectionPackOpener
