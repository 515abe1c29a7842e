/*
 * Opens star chests, paid first from stars kept from earlier rounds and then by giving up
 * duplicate cards. Every check comes before the balances change, and rewards, save and report
 * follow the payment.
 */
#include "game/collection/CollectionAnalyticsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionRewardApplier.h"
#include "game/collection/draw/CollectionStarSpender.h"
#include "game/collection/records/RecordLists.h"

namespace vintral::CollectionSystem {
namespace {

bool Refuse(std::string_view reason) {
    Log::Warning("[CollectionManager] OpenChestById: {}", reason);
    return false;
}

}  // namespace

const StarChestDefinition* CollectionManager::GetStarChestDefinition(int chestId) const {
    // The chest id is the position in the season's list, so it is checked before indexing.
    if (!_activeSeason || !HasIndex(_activeSeason->starChests, chestId)) return nullptr;
    return &_activeSeason->starChests[chestId];
}

bool CollectionManager::CanClaimStarChest(int chestId) const {
    const StarChestDefinition* chest = GetStarChestDefinition(chestId);
    return _isInitialized && chest && _playerData.SpendableStars() >= chest->requiredStars;
}

bool CollectionManager::OpenChestById(int chestId) {
    if (!_isInitialized || !_activeSeason) return Refuse("not initialized or no active season.");
    const StarChestDefinition* chest = GetStarChestDefinition(chestId);
    if (!chest) return Refuse(fmt::format("chest #{} not found.", chestId));
    const int price = chest->requiredStars;
    if (!CanClaimStarChest(chestId)) {
        return Refuse(fmt::format("chest #{} needs {} stars, player has {} (current={}, previous={}).", chestId, price,
                                  _playerData.SpendableStars(), _playerData.starCount,
                                  _playerData.previousRoundStarCount));
    }

    // With a price of 100 and 30 stars from earlier rounds, 30 come from there and 70 must come
    // from duplicates.
    const int fromBank = std::min(price, _playerData.previousRoundStarCount);
    const int rest = price - fromBank;
    const int spent = CollectAndRemoveDuplicates(rest);
    // Finding no copies is a refusal only if something was left to pay. Neither star balance has
    // changed yet.
    if (rest > 0 && spent == 0) {
        return Refuse(
            fmt::format("chest #{} no valid duplicate combination for remaining {} stars (all duplicates exceed it).",
                        chestId, rest));
    }
    // The balance drops by what the chosen copies were worth, not by the rest asked for: copies
    // worth 68 take off 68.
    _playerData.starCount -= spent;
    _playerData.previousRoundStarCount -= fromBank;

    CollectionRewardApplier::ApplyRewards(chest->rewards, "collection_star_chest");
    SavePlayerData();
    Log::Info(
        "[CollectionManager] Star chest #{} opened. target={}, spentFromPrevious={}, spentFromCurrent={}, "
        "rewardsApplied={}",
        chestId, price, fromBank, spent, Count(chest->rewards));
    CollectionAnalyticsManager::TrackStarChestOpened(chestId);
    return true;
}

// Lowers the copy counts but leaves starCount and saving to the caller. Each removal must name a
// card in ownedCards, since the lookup is dereferenced unchecked.
int CollectionManager::CollectAndRemoveDuplicates(int target) {
    const auto payment = CollectionStarSpender::SelectCopiesToSpend(_playerData.ownedCards, _cardStarLookup, target);
    for (const auto& [cardId, copies] : payment.removals) {
        FindBy(_playerData.ownedCards, &CardCountEntry::cardId, cardId)->count -= copies;
    }
    return payment.stars;
}

}  // namespace vintral::CollectionSystem
