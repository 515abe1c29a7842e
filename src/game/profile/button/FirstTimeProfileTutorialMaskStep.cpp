#include "game/profile/button/FirstTimeProfileTutorialMaskStep.h"

#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/tutorial/ButtonQuestTutorialMask.h"
#include "game/profile/FirstTimeProfileShower.h"
#include "game/profile/ProfilePopUps.h"
#include "game/profile/button/ProfileButtonController.h"
#include "game/profile/names/NameInputRequestManager.h"
#include "game/profile/pages/OwnProfilePagePopup.h"

namespace vintral {

bool FirstTimeProfileTutorialMaskStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<ProfileButtonController> button = context.ProfileButton;
    // A mask over the profile button while a tab's page covers the home screen would leave nothing to tap, as when
    // the shop was opened from the coin bar over an earlier step's popup.
    return button && button->node.IsActive() && button->IsEnabled() && landing::IsHomeInFront() &&
           FirstTimeProfileShower::ShouldShowTutorial();
}

Routine FirstTimeProfileTutorialMaskStep::Execute(MainMenuLandingContext& context) {
    _cancelRequested = false;
    const Ref<ProfileButtonController> button = context.ProfileButton;
    if (!button) co_return;
    float elapsed = 0;
    const float timeout = PlayerTimeout;
    co_await landing::AfterEarnedCoins(context);
    co_await Seconds(landing::OpenDelay);
    // The player may have gone to a tab's page during the pause, as from the coin bar over an earlier popup.
    if (_cancelRequested || !button || !landing::IsHomeInFront()) co_return;
    button->ShowTutorialMask();
    while (!button->ActiveTutorialMask()) {
        if (_cancelRequested || elapsed >= MaskAppearTimeout || !button) co_return;
        elapsed += Time::Delta();
        co_await NextStep();
    }
    NameInputRequestManager::SkipAutoPopupForCurrentLanding();
    const landing::BlockerLift lift(context);
    const auto waiting = [&](bool condition) { return condition && !_cancelRequested && elapsed < timeout; };
    for (; waiting(button && button->ActiveTutorialMask()); elapsed += Time::Delta()) {
        // What opened over the home screen meanwhile, as a race's rules at its first showing, would lie under the mask
        // with nothing left to tap: the tutorial waits for a later landing.
        if (!landing::IsHomeInFront()) {
            button->DismissTutorialMask();
            co_return;
        }
        co_await NextStep();
    }
    const auto popups = ProfilePopUps::Instance();
    const Ref<OwnProfilePagePopup> page = popups ? popups->ownProfilePagePopup : nullptr;
    if (_cancelRequested || !page) co_return;
    for (; waiting(page && !page->IsOpen()); elapsed += Time::Delta()) co_await NextStep();
    for (; waiting(page && page->IsOpen()); elapsed += Time::Delta()) co_await NextStep();
}

}  // namespace vintral
