#pragma once

#include "game/offers/weekly/BandedOfferMainButton.h"

namespace vintral {

class EndlessStitchPopup;

/// The endless stitch's button in the home screen's right column: the time left, and a badge of the free cards before
/// the next paid one.
class EndlessStitchMainButtonController final : public BandedOfferMainButton {
public:
    static Ref<EndlessStitchMainButtonController> Build(Node& parent);

    Ref<vintral::EndlessStitchPopup> EndlessStitchPopup() const { return endlessStitchPopup; }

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
    /// Active with no time left to tell means that the window has run out, as when it tells zero.
    bool IsUntoldTimeOver() const override { return true; }

    Ref<vintral::EndlessStitchPopup> endlessStitchPopup;
};

}  // namespace vintral
