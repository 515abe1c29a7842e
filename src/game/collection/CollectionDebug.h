#pragma once

#include "game/collection/CollectionManager.h"

namespace vintral::CollectionSystem {

/// A developer's shortcuts through the collection. What they find or do is written to the log.
class CollectionDebug {
public:
    explicit CollectionDebug(CollectionManager& manager) : _manager(manager), _data(manager._playerData) {}

    void Debug_PrintCoreState() const;
    void Debug_PrintPlayerDataJson() const;
    void Debug_PrintRemoteConfigJson() const;
    void Debug_PrintPoolSummary() const;
    void Debug_PrintAlbumProgress() const;
    void Debug_PrintPackHistory() const;
    void Debug_PrintPackInventory() const;
    void Debug_PrintStarChests() const;

    void Debug_AddPack(const std::string& packId);
    /// Adds the pack and puts it on the reward screen, which opens it.
    void Debug_OpenPack(const std::string& packId);
    void Debug_OpenStarChest(int chestId) { _manager.OpenChestById(chestId); }
    /// Fills the first album that is not complete, and pays for it.
    void Debug_CompleteAlbumInOrder();
    void Debug_AdvanceCompletionRound();
    void Debug_MarkAllAlbumsAsSeen();
    void Debug_ResetPlayerData();

private:
    bool IsRunning() const { return _manager.IsInitialized() && _manager.ActiveSeason(); }
    int AddMissingCards(int albumNumber);

    CollectionManager& _manager;
    CollectionPlayerData& _data;
};

}  // namespace vintral::CollectionSystem
