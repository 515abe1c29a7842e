#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "game/foundation/Singleton.h"
#include "game/offers/common/OfferTheme.h"
#include "game/offers/screens/OfferShelf.h"
#include "game/offers/timed/TimedOffer.h"

namespace vintral {

/// The offer that runs for its own time: it chooses the next timed offer by its selection mode, starts it, and
/// follows it to its end. It outlives the scenes; its button and popup follow its events.
class TimedOfferManager final : public Singleton<TimedOfferManager>, public OfferShelf {
public:
    enum class ForcePopupReason { None = 0, NewOffer = 1, ForceShow = 2 };

    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};
    static inline Event<> OnManagerInitialized;
    static inline Event<> OnNewOfferSet;
    static inline Event<> OnTimerChanged;
    static inline Event<> OnOfferExpired;

    explicit TimedOfferManager(const OfferThemeManagerSo* themeManager = &OfferThemeManagerSo::Shipped());

    bool IsInitialized = false;

    const TimedOffer* CurrentOffer() const override { return _curOffer ? &*_curOffer : nullptr; }
    std::optional<Offer::Theme> CurrentOfferTheme() const override;
    void Initialize();
    void SetActiveOffer();
    /// Chooses again, a moment later.
    void SetNewOffer();
    bool ShouldShowOffer() const { return _isOfferAvailable; }
    TimeSpan GetRemainingTime();
    void UpdateTimer();
    bool HasSeenTimedOfferPopup() const;
    bool ShouldForceShowPopup() const;
    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    static ForcePopupReason ConsumeAutoPopupForNextLanding();
    void SetLastSeenTimedOffer();
    void RecordPopUpSeen();
    void SavePurchase();
    /// Records a purchase of the offer that was bought, which need not be the current one.
    void LateSavePurchase(const TimedOffer& offer);
    int HowManyCurOfferSaleAvailable() const override;
    void ResetSystemForDebug();

    // The developer menu's.
    void DebugSetNewOffer();
    void DebugForceShowPopup();
    void DebugIncreaseLife();
    void DebugDecreaseLife();
    void PrintSaveLog();
    void PrintActiveOfferBuyCount();
    void DebugResetTimedOfferSystem();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;
    void LoadRemoteConfig();
    void LegacyOfferSetupLogic();
    void NewOfferSetupLogic();
    /// The offer's start recorded, and its end.
    void StartOffer(DateTime start);
    DateTime EndFrom(DateTime start) const;
    DateTime Now() const;
    Routine CheckOfferTimer();
    Routine SwitchOffer();
    bool RescuePurchase(const std::string& productId);

    TimedOfferRemoteConfig _timedOfferRemoteConfig;
    std::optional<TimedOffer> _curOffer;
    DateTime _offerEndTime;
    TimeSpan _remaining;
    float _waitSeconds = 1;
    bool _isOfferSystemEnabled = false;
    bool _isOfferAvailable = false;
    bool _isEventsUsingServerTime = false;
};

}  // namespace vintral
