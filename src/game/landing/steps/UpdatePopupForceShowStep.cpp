/*
 * Opens the update popup through the controller, which decides both whether it is due and which
 * popup is shown.
 */
#include "game/landing/steps/UpdatePopupForceShowStep.h"

#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/update/UpdatePopup.h"
#include "game/menus/update/UpdatePopupController.h"

namespace vintral {

bool UpdatePopupForceShowStep::IsEligible(const MainMenuLandingContext& context) const {
    return context.UpdatePopupController && context.UpdatePopupController->ShouldShowUpdatePopup();
}

Routine UpdatePopupForceShowStep::Execute(MainMenuLandingContext& context) {
    // The opener stores what TryShow returns in the member, where the second lambda finds it; with
    // no popup it reports closed.
    return landing::ShowForcedPopup([this, &context] { _popup = context.UpdatePopupController->TryShow(); },
                                    [this] { return _popup && _popup->IsOpen(); });
}

}  // namespace vintral
