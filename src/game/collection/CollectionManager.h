#pragma once

#include <map>
#include <set>

#include "game/collection/models/CollectionViewModels.h"
#include "game/collection/records/CollectionPlayerData.h"
#include "game/collection/records/CollectionRemoteConfig.h"
#include "game/collection/records/CollectionSystemUtilities.h"
#include "game/foundation/Singleton.h"

namespace vintral::CollectionSystem {

enum class CollectionLockedReason { None, Disabled, LevelLocked, ServerTimeUnavailable, ThemeMissing };

/// Runs the card collection: which season is on, what the player holds, and what opening a pack or a chest does.
/// It lives with the game scene, and saves every change at once.
class CollectionManager final : public Singleton<CollectionManager> {
public:
    static inline Event<> OnInitialized;
    /// On every save, and so also in the middle of an opening.
    static inline Event<> OnPlayerDataChanged;
    /// With the drawn card ids.
    static inline Event<std::vector<std::string>> OnPackOpened;

    static bool IsPackOpeningInProgress() { return *s_isPackOpeningInProgress; }
    /// Clearing it raises OnPlayerDataChanged.
    static void SetPackOpeningInProgress(bool inProgress);

    explicit CollectionManager(const CollectionThemeRegistrySO& themes) : themeRegistry(themes) {}

    bool IsInitialized() const { return _isInitialized; }
    bool IsEnabled() const { return _remoteConfig.isEnabled; }
    int UnlockLevel() const { return _remoteConfig.unlockLevel; }
    CollectionLockedReason GetLockedReason() const;
    bool IsUnlockedAndEnabled() const { return GetLockedReason() == CollectionLockedReason::None; }
    bool ShouldShowSystem() const { return IsUnlockedAndEnabled(); }

    const CollectionRemoteConfig& RemoteConfig() const { return _remoteConfig; }
    /// The live record, which a disabled collection leaves at its defaults.
    const CollectionPlayerData& PlayerDataSnapshot() const { return _playerData; }
    void SavePlayerData();

    // Seasons and themes.

    /// Ends the held season and starts the present one, when they differ.
    void RefreshActiveSeasonIfStale();
    const SeasonDefinition* ActiveSeason() const { return _activeSeason; }
    DateTime ActiveSeasonStartUtc() const { return _activeWindow.start; }
    DateTime ActiveSeasonEndUtc() const { return _activeWindow.end; }
    /// The server's time when it is known, else the device's.
    static DateTime GetCurrentUtc();

    const CollectionThemeSO* GetActiveTheme() const;
    const CollectionThemeSO* GetThemeById(std::string_view themeId) const;
    std::string CollectionName() const { return ResolveCollectionName(_activeSeason, GetActiveTheme()); }
    std::string ResolveCollectionName(const SeasonDefinition* season, const CollectionThemeSO* theme) const;

    // What the main menu has yet to show.

    bool HasSeenUnlockFlow() const { return _playerData.hasSeenUnlockFlow; }
    void MarkUnlockFlowSeen() { SetFlag(_playerData.hasSeenUnlockFlow, true); }
    bool HasSeenSpecialAlbumFlow() const { return _playerData.hasSeenSpecialAlbumFlow; }
    void MarkSpecialAlbumFlowSeen() { SetFlag(_playerData.hasSeenSpecialAlbumFlow, true); }
    bool HasPendingSeasonStart() const { return _playerData.hasPendingSeasonStart; }
    void ClearPendingSeasonStart() { SetFlag(_playerData.hasPendingSeasonStart, false); }
    bool HasPendingRoundCompletion() const { return _playerData.hasPendingRoundCompletion; }
    void ClearPendingRoundCompletion() { SetFlag(_playerData.hasPendingRoundCompletion, false); }
    bool HasPendingSeasonEnd() const { return _playerData.endedSeasonInfo.has_value(); }
    void ClearEndedSeasonInfo();

    // Albums.

    int GetTotalCardCountInAlbum(int albumNumber) const;
    int GetOwnedCountInAlbum(int albumNumber) const;
    bool IsAlbumComplete(int albumNumber) const;
    bool IsAlbumUnlockedAtCurrentRound(int albumNumber) const;
    std::set<int> GetCompletedAlbumNumbers() const;
    int GetCompletedAlbumCount() const { return Count(GetCompletedAlbumNumbers()); }
    bool IsCollectionComplete() const;
    int GetNewCardCount() const;
    void MarkAlbumAsSeen(const std::string& albumId) { MarkAlbumsAsSeen({albumId}); }
    void MarkAlbumsAsSeen(const std::set<std::string>& albumIds);

    // Packs. Other features grant them through CollectionPackDeliveryManager.

    const PackDefinition* GetPackDefinition(std::string_view packId) const { return _remoteConfig.FindPack(packId); }
    const std::optional<PackGain>& StartPackReward() const { return _remoteConfig.startPackReward; }
    const std::optional<PackGain>& RoundCompletionPackReward() const { return _remoteConfig.roundCompletionPackReward; }
    /// What winning the present level gives, or null.
    const LevelPackGainDefinition* GetCurrentLevelPackGain() const;
    void TryGrantLevelPackReward();
    void AddPackToInventory(std::string packId, int count, const std::string& source);
    int GetPackInventoryCount(std::string_view packId) const;
    /// Draws the cards, books them and pays what they complete, all in this step.
    PackOpenResult OpenInventoryPack(std::string packId);
    PackOpenResult OpenPack(const std::string& packId, const std::string& source);

    // Star chests, prizes and badges.

    const StarChestDefinition* GetStarChestDefinition(int chestId) const;
    bool CanClaimStarChest(int chestId) const;
    /// Spends the stars and grants the chest's goods. False, with nothing changed, when it cannot be paid for.
    bool OpenChestById(int chestId);
    /// How long the early prize is still on offer in that round, or nothing when it is not.
    std::optional<TimeSpan> EarlyCompleteTimeLeft(int round) const;
    bool HasCollectedBadge(std::string_view badgeId) const;
    Sprite GetBadgeSprite(std::string_view badgeId) const;
    std::string GetCollectionNameForBadge(std::string_view badgeId) const;

    // The same as CollectionViewModelBuilder's.

    std::optional<CollectionViewModel> GetCollectionViewModel();
    std::optional<AlbumDetailPopupModel> GetAlbumViewModel(std::string_view albumId);
    std::optional<AlbumDetailPopupModel> GetAlbumViewModel(int index);
    CollectionStarsPopupModel GetStarsPopupModel();
    /// Opens the pack.
    std::optional<OpenedCardPackViewModel> GetOpenedPackModel(const std::string& packId);

private:
    friend class CollectionDebug;

    void OnAwakeEvent() override;
    void OnStart() override { Initialize(); }
    int StartOrder() const override;
    void Initialize();
    void LoadPlayerData();
    void SetFlag(bool& flag, bool value);

    static std::string OwnWindowKey(int seasonId);
    std::string ActiveSeasonText() const;
    void ResolveActiveSeason();
    void ResolveByServerTime(DateTime now);
    void ResumeStoredWindow();
    void Activate(const SeasonDefinition& season, SeasonWindow window, std::string instanceKey);
    void CalculateSeasonState();
    void EndHeldSeason(const SeasonDefinition& season);
    void ResetSeason();
    void ClearSeasonState();
    void ClearProgress();
    void RebuildStarLookup();
    void EnsurePool();

    std::set<int> GetUnlockedAlbumNumbers() const;
    std::set<std::string> BuildOwnedSet() const;
    int GetConsecutiveMisses(std::string_view packId) const;
    DrawnCard ApplyCardDraw(const std::string& cardId);
    void UpdatePackHistory(const std::string& packId, bool anyNewDrawn);
    void ReportOpening(const std::string& packId, const std::string& source, const PackOpenResult& result);
    int CollectAndRemoveDuplicates(int target);

    // These leave saving to their callers.
    void GrantAlbumReward(int albumNumber);
    void CompleteRound(PackOpenResult& result, bool autoEquipBadge);
    std::string GrantCompletionReward(int round, bool autoEquipBadge);
    bool TryGrantEarlyCompleteReward(int round);
    void AdvanceCompletionRound();
    std::string GrantBadge(const std::string& badgeId, bool autoEquip);
    void RegisterBadges();

    static inline Static<bool> s_isPackOpeningInProgress{false};

    const CollectionThemeRegistrySO& themeRegistry;
    CollectionRemoteConfig _remoteConfig;
    CollectionPlayerData _playerData;
    bool _isInitialized = false;
    bool _isPlayerDataLoaded = false;

    /// Points into _remoteConfig.
    const SeasonDefinition* _activeSeason = nullptr;
    SeasonWindow _activeWindow;
    std::string _activeInstanceKey;
    bool _serverTimeBlocked = false;
    bool _activeSeasonThemeMissing = false;
    std::map<std::string, int> _cardStarLookup;
};

}  // namespace vintral::CollectionSystem
