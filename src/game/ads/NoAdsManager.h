#pragma once

#include "game/Game.h"

namespace vintral {

/// Keeps the offer to remove adverts off the screens of players who see none, and makes it after an interstitial.
class NoAdsManager final : public Component {
public:
    enum class ForcePopupReason { None, ForceShow };

    void EnableNoAds() const;
    void SetAdFreeDays() const { EnableNoAds(); }
    void SetDisableAdFreeDays() const;

    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};
    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    static ForcePopupReason ConsumeAutoPopupForNextLanding();

    static void OnInterstitialShown();
    static void StampForcePopupShown();
    /// Whole days of UTC since year 1, by the server's time when that is known.
    static int Today();

private:
    void OnStart() override { StartControl(); }
    void StartControl() const;
};

}  // namespace vintral
