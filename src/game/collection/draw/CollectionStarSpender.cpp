/*
 * Picks the spare card copies that pay a star price, using a subset-sum table over the copies in
 * order of stars. Each reachable sum remembers one copy, and the payment is read back by following
 * these down to zero.
 */
#include "game/collection/draw/CollectionStarSpender.h"

#include <algorithm>

namespace vintral::CollectionSystem::CollectionStarSpender {
namespace {

struct SpareCopy {
    int stars;
    std::string cardId;

    auto operator<=>(const SpareCopy&) const = default;
};

std::vector<SpareCopy> SpareCopiesCheapestFirst(const std::vector<CardCountEntry>& ownedCards,
                                                const StarLookup& cardStarLookup) {
    std::vector<SpareCopy> copies;
    for (const CardCountEntry& card : ownedCards) {
        const int stars = StarsOf(cardStarLookup, card.cardId);
        // One copy of each card stays behind. Cards without stars are left out, as they would not
        // bring the walk back through the sums any nearer to zero.
        if (card.count > 1 && stars > 0) copies.insert(copies.end(), card.count - 1, {stars, card.cardId});
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

}  // namespace

Payment SelectCopiesToSpend(const std::vector<CardCountEntry>& ownedCards, const StarLookup& cardStarLookup,
                            int target) {
    if (target <= 0) return {};
    const std::vector<SpareCopy> copies = SpareCopiesCheapestFirst(ownedCards, cardStarLookup);

    // Subset sums. For each sum, the copy that first completed it; going downwards keeps a copy from counting twice.
    std::vector<const SpareCopy*> completedBy(target + 1, nullptr);
    for (const SpareCopy& copy : copies) {
        for (int sum = target; sum >= copy.stars; --sum) {
            if (!completedBy[sum] && (sum == copy.stars || completedBy[sum - copy.stars])) completedBy[sum] = &copy;
        }
        if (completedBy[target]) break;
    }

    Payment payment;
    payment.stars = target;
    while (payment.stars > 0 && !completedBy[payment.stars]) --payment.stars;
    // A sum's remainder was completed by an earlier copy, so no copy is taken twice. Copies of 2,
    // 2 and 3 stars cannot make 6; the walk starts at 5, takes the 3, then a 2.
    for (int sum = payment.stars; sum > 0; sum -= completedBy[sum]->stars) ++payment.removals[completedBy[sum]->cardId];
    return payment;
}

}  // namespace vintral::CollectionSystem::CollectionStarSpender
