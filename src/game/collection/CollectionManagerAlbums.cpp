/*
 * Works out album and collection progress by counting card entries whose id begins with an album's
 * id. Unlocked albums depend on the current round, completed albums are the unlocked ones that are
 * full, and the collection is complete when those two sets match. Nothing is cached, so answers
 * follow the player data at once.
 */
#include "game/collection/CollectionManager.h"

namespace vintral::CollectionSystem {
namespace {

template <class Card>
int CountInAlbum(const std::vector<Card>& cards, std::string Card::*id, int albumNumber) {
    const std::string albumId = CollectionSystemUtilities::AlbumId(albumNumber);
    // Entries are counted, not copies: one entry with a count of 3 adds 1.
    return static_cast<int>(
        std::ranges::count_if(cards, [&](const Card& card) { return (card.*id).starts_with(albumId); }));
}

}  // namespace

int CollectionManager::GetTotalCardCountInAlbum(int albumNumber) const {
    return _activeSeason ? CountInAlbum(_activeSeason->cards, &CardDefinition::id, albumNumber) : 0;
}

int CollectionManager::GetOwnedCountInAlbum(int albumNumber) const {
    return CountInAlbum(_playerData.ownedCards, &CardCountEntry::cardId, albumNumber);
}

bool CollectionManager::IsAlbumComplete(int albumNumber) const {
    const int total = GetTotalCardCountInAlbum(albumNumber);
    // An album without cards has a total of 0 and is not complete, although 0 owned would reach 0.
    return total >= 1 && GetOwnedCountInAlbum(albumNumber) >= total;
}

bool CollectionManager::IsAlbumUnlockedAtCurrentRound(int albumNumber) const {
    const AlbumDefinition* album = _activeSeason ? _activeSeason->FindAlbum(albumNumber) : nullptr;
    // An album with unlocksAtRound 2 is closed in rounds 0 and 1. An unknown album counts as
    // unlocked.
    return !album || _playerData.currentCompletionRound >= album->unlocksAtRound;
}

std::set<int> CollectionManager::GetUnlockedAlbumNumbers() const {
    std::set<int> numbers;
    if (!_activeSeason) return numbers;
    for (const AlbumDefinition& album : _activeSeason->albums) {
        if (IsAlbumUnlockedAtCurrentRound(album.albumNumber)) numbers.insert(album.albumNumber);
    }
    return numbers;
}

std::set<int> CollectionManager::GetCompletedAlbumNumbers() const {
    std::set<int> numbers = GetUnlockedAlbumNumbers();
    std::erase_if(numbers, [this](int number) { return !IsAlbumComplete(number); });
    return numbers;
}

bool CollectionManager::IsCollectionComplete() const {
    const std::set<int> unlocked = GetUnlockedAlbumNumbers();
    return !unlocked.empty() && GetCompletedAlbumNumbers() == unlocked;
}

int CollectionManager::GetNewCardCount() const {
    if (!_isInitialized || !IsUnlockedAndEnabled()) return 0;
    return static_cast<int>(std::ranges::count_if(_playerData.ownedCards, &CardCountEntry::isNew));
}

void CollectionManager::MarkAlbumsAsSeen(const std::set<std::string>& albumIds) {
    bool changed = false;
    for (const std::string& albumId : albumIds) {
        for (CardCountEntry& card : _playerData.ownedCards) {
            // Every id starts with an empty text, so that is excluded. The exchange yields the old
            // flag, so a save follows only a real change.
            if (!albumId.empty() && card.cardId.starts_with(albumId)) changed |= std::exchange(card.isNew, false);
        }
    }
    if (changed) SavePlayerData();
}

}  // namespace vintral::CollectionSystem
