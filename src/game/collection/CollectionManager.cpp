/*
 * Brings the collection up and looks after its saved record. On awake the manager joins the
 * level-completed event and the landing steps; on start it reads the remote config, loads the
 * record and settles the season if the collection is enabled, and then announces itself. Saving
 * goes through SavePlayerData, which loads first if need be, writes, and raises
 * OnPlayerDataChanged. The view model getters hand the manager to CollectionViewModelBuilder.
 */
#include "game/collection/CollectionManager.h"

#include "game/collection/models/CollectionViewModelBuilder.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/steps/CollectionSteps.h"

namespace vintral::CollectionSystem {

/// Ahead of GameManager, so that the menu opens on a collection that is ready.
int CollectionManager::StartOrder() const {
    return -150;
}

void CollectionManager::OnAwakeEvent() {
    // The flag is static and not tied to one manager, so each new one starts it afresh. Setting it
    // directly raises no event.
    s_isPackOpeningInProgress = false;
    LevelCompleted.Join("CollectionManager.TryGrantLevelPackReward", *this,
                        [this](const LevelEnd&) { TryGrantLevelPackReward(); });
    // What joins is a factory, so each call makes a new step and no state carries over from an
    // earlier one.
    LandingStepOrder.Join("CollectionEndedFlowStep", *this, [] { return std::make_unique<CollectionEndedFlowStep>(); });
    LandingStepOrder.Join("CollectionUnlockFlowStep", *this,
                          [] { return std::make_unique<CollectionUnlockFlowStep>(); });
    LandingStepOrder.Join("CollectionStartedFlowStep", *this,
                          [] { return std::make_unique<CollectionStartedFlowStep>(); });
    LandingStepOrder.Join("ForceOpenInventoryPacksStep", *this,
                          [] { return std::make_unique<ForceOpenInventoryPacksStep>(); });
    LandingStepOrder.Join("CollectionRoundCompletionStep", *this,
                          [] { return std::make_unique<CollectionRoundCompletionStep>(); });
}

void CollectionManager::Initialize() {
    // Has to come first, because IsEnabled reads this config.
    _remoteConfig = RemoteManager::RecordOrDefault<CollectionRemoteConfig>();
    if (IsEnabled()) {
        LoadPlayerData();
        RefreshActiveSeasonIfStale();
        Log::Info("[CollectionManager] Initialized. ActiveSeason={}, Round={}, PoolEntries={}", ActiveSeasonText(),
                  _playerData.currentCompletionRound, Count(_playerData.pool));
    } else {
        Log::Info("[CollectionManager] Disabled via remote config.");
    }
    // Set and raised for a disabled collection too, so that whoever waits for OnInitialized is not
    // left waiting.
    _isInitialized = true;
    OnInitialized.Raise();
}

// The first reason that applies wins: a disabled collection reports Disabled even to a player
// below the unlock level. Having no season, with no closer reason known, also counts as Disabled.
CollectionLockedReason CollectionManager::GetLockedReason() const {
    using enum CollectionLockedReason;
    if (!IsEnabled()) return Disabled;
    if (PlayerData::LevelNumber() < UnlockLevel()) return LevelLocked;
    if (_serverTimeBlocked) return ServerTimeUnavailable;
    if (_activeSeasonThemeMissing) return ThemeMissing;
    return _activeSeason ? None : Disabled;
}

void CollectionManager::SetPackOpeningInProgress(bool inProgress) {
    // Raised only when the flag goes from true to false, so clearing it twice raises once. The
    // flag is already down when the event goes out.
    if (std::exchange(*s_isPackOpeningInProgress, inProgress) && !inProgress) OnPlayerDataChanged.Raise();
}

/// Whatever changes the record calls this first: saving one that was never read would wipe the player's progress.
void CollectionManager::LoadPlayerData() {
    // Only the first call reads the save. A later read would overwrite changes held in memory.
    if (std::exchange(_isPlayerDataLoaded, true)) return;
    _playerData =
        PlayerData::CollectionPlayerDataJson.Load<CollectionPlayerData>("[CollectionManager] PlayerData load failed: ");
    // Saves from before the schedule have no key.
    if (_playerData.currentScheduledSeasonKey.value_or("").empty() && _playerData.currentSeasonId > 0) {
        // A missing key and an empty one are treated alike. With no season id above 0 there is
        // nothing to build a key from.
        _playerData.currentScheduledSeasonKey = OwnWindowKey(_playerData.currentSeasonId);
    }
}

void CollectionManager::SavePlayerData() {
    LoadPlayerData();
    PlayerData::CollectionPlayerDataJson.Save(_playerData);
    OnPlayerDataChanged.Raise();
}

void CollectionManager::SetFlag(bool& flag, bool value) {
    // The flag is a field of the record. Before loading it is left untouched, and setting it to
    // the value it already has does not save again.
    if (_isPlayerDataLoaded && std::exchange(flag, value) != value) SavePlayerData();
}

void CollectionManager::ClearEndedSeasonInfo() {
    // Without this, the load inside SavePlayerData could bring the saved info back after the
    // reset.
    LoadPlayerData();
    _playerData.endedSeasonInfo.reset();
    SavePlayerData();
}

std::optional<CollectionViewModel> CollectionManager::GetCollectionViewModel() {
    return CollectionViewModelBuilder::BuildCollectionViewModel(this);
}

std::optional<AlbumDetailPopupModel> CollectionManager::GetAlbumViewModel(std::string_view albumId) {
    return CollectionViewModelBuilder::BuildAlbumViewModel(this, albumId);
}

std::optional<AlbumDetailPopupModel> CollectionManager::GetAlbumViewModel(int index) {
    return CollectionViewModelBuilder::BuildAlbumViewModel(this, index);
}

CollectionStarsPopupModel CollectionManager::GetStarsPopupModel() {
    return CollectionViewModelBuilder::BuildStarsPopupModel(this);
}

// A second call is a second opening, so the caller should keep the model it gets.
std::optional<OpenedCardPackViewModel> CollectionManager::GetOpenedPackModel(const std::string& packId) {
    return CollectionViewModelBuilder::BuildOpenedPackModel(this, packId);
}

}  // namespace vintral::CollectionSystem
