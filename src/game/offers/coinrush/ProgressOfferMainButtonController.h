#pragma once

#include "game/offers/weekly/BandedOfferMainButton.h"

namespace vintral {

class ProgressOfferPopup;

/// The coin rush's button in the home screen's right column: the time left, and a badge of tiers waiting for a claim.
class ProgressOfferMainButtonController final : public BandedOfferMainButton {
public:
    static Ref<ProgressOfferMainButtonController> Build(Node& parent);

    void RefreshBadgeExternal() { UpdateBadge(); }
    Ref<vintral::ProgressOfferPopup> ProgressOfferPopup() const { return progressOfferPopup; }

private:
    void OnCreate() override;
    bool IsManagerInitialized() const override;
    Event<>& ManagerInitialized() const override;
    void FollowManager() override;
    bool IsShown() const override;
    std::optional<CycleState> State() const override;
    bool TryGetActiveRemaining(TimeSpan& remaining) const override;
    void RecalculateState() override;
    bool IsNewCycleDue() const override;
    int BadgeCount() const override;
    void RequestPopupIfUnseen() override;
    Ref<PopUpBase> Popup() const override;
    void ShowPopupTimer(const std::string& text) override;

    Ref<vintral::ProgressOfferPopup> progressOfferPopup;
};

}  // namespace vintral
