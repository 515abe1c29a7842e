#pragma once

#include <optional>

#include "game/foundation/Singleton.h"
#include "game/offers/common/OfferTheme.h"
#include "game/offers/scheduled/ScheduledOffer.h"
#include "game/offers/scheduled/ScheduledOfferPlayerData.h"
#include "game/offers/screens/OfferShelf.h"

namespace vintral {

/// The weekly offer: in each Active window of its schedule it picks one offer for the player's purchase segment and
/// counts its purchases against its stock. It outlives the scenes; its button and popup follow its events.
class ScheduledOfferManager final : public Singleton<ScheduledOfferManager>, public OfferShelf {
public:
    enum class ForcePopupReason { None = 0, NewOffer = 1, ForceShow = 2 };

    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};
    static inline Event<> OnManagerInitialized;
    static inline Event<> OnStateChanged;
    static inline Event<> OnTimerChanged;
    static inline Event<> OnNewOfferSet;
    static inline Event<> OnOfferExpired;

    explicit ScheduledOfferManager(const OfferThemeManagerSo* themeManager = &OfferThemeManagerSo::Shipped());

    bool IsEnabled = false;
    bool IsInitialized = false;

    const ScheduledOffer* CurrentOffer() const override { return _curOffer ? &*_curOffer : nullptr; }
    std::optional<Offer::Theme> CurrentOfferTheme() const override;
    const ScheduledOfferPlayerData* SoPlayerData() const { return _playerData ? &*_playerData : nullptr; }
    CycleState CurrentState() const { return _schedule.CurrentState(); }

    void Initialize();
    void SetNewOffer();
    bool ShouldShowSystem() const;
    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    static ForcePopupReason ConsumeAutoPopupForNextLanding();
    bool HasSeenScheduledOfferPopup();
    bool ShouldForceShowPopup() const;
    void SetLastSeenScheduledOffer();
    void RecordPopUpSeen();
    /// The current offer when given none.
    void SavePurchase(const ScheduledOffer* offer);
    int HowManyCurOfferSaleAvailable() const override;
    bool TryGetActiveRemaining(TimeSpan& remaining) { return _schedule.TryGetActiveRemaining(remaining); }
    bool IsUnlockedAndEnabled() const;
    void PrintSave() const;
    void ResetSystemForDebug();

private:
    WeeklyScheduleHooks ScheduleHooks();
    WindowKeeper::Rules<ScheduledOfferPlayerData> WindowRules() const;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void LoadRemoteConfig();
    void LoadPlayerData();
    void SavePlayerData();
    void ResetPlayerData();
    ScheduledOfferPlayerData& Record();
    /// A purchase that the store finished while nobody waited for it.
    bool RescuePurchase(const std::string& productId);

    ScheduledOfferRemoteConfig _scheduledOfferRemoteConfig;
    std::optional<ScheduledOfferPlayerData> _playerData;
    std::optional<ScheduledOffer> _curOffer;
    int _unlockLevel = 1;
    WeeklySchedule _schedule;
};

}  // namespace vintral
