#pragma once

#include <functional>

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

class PopUpBase;

/// What an offer tells its landing step.
struct OfferForcePopupHooks {
    /// The manager is there, initialised, and shows the offer.
    std::function<bool()> isOfferShown;
    std::function<Ref<PopUpBase>(const MainMenuLandingContext&)> popup;
    /// A reason is waiting; reading it takes nothing.
    std::function<bool()> isRequested;
    /// Takes the reason and sets what it marks. False when there was none.
    std::function<bool()> takeReason;
    /// What the step still waits for once the popup has closed.
    std::function<bool(const Ref<PopUpBase>&)> isStillShowing = [](const Ref<PopUpBase>&) { return false; };
};

/// The landing step of an offer that has asked for its popup: it takes the reason, opens the popup after the pause
/// unless it is open, and lasts until it is closed. Each offer says where its popup is and how its reason is taken.
class OfferForcePopupStep : public LandingStep {
public:
    bool IsEligible(const MainMenuLandingContext& context) const final;
    Routine Execute(MainMenuLandingContext& context) final;

protected:
    OfferForcePopupStep(std::string name, OfferForcePopupHooks hooks);

private:
    OfferForcePopupHooks _hooks;
};

}  // namespace vintral
